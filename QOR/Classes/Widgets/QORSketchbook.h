#pragma once

#include "Core/QORReader.h"
#include "Core/QORTextPage.h"

/// A page built around scratch widgets. It shows no text.
class QORSketchbook : public QORTextPage {
public:
    bool init() override;
    void onEnter() override;
};

using QORSketchbookReader = QORReader<QORSketchbook>;
