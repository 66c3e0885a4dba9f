#pragma once

#include "Core/QORReader.h"
#include "Core/QORTextPage.h"
#include "Online/QORPromotionLinks.h"

/// The maker's offers: a touch on an area opens its link.
class QORSpam : public QORTextPage {
public:
    bool init() override;
    void onEnter() override;

private:
    QORPromotionLinks links;
};

using QORSpamReader = QORReader<QORSpam>;
