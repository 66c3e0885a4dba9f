#pragma once

#include "Pages/KnockPage.h"

/// The phone's door, with a slower, deeper approach and nothing said.
class greyfallow_p9_iphone : public KnockPage {
public:
    greyfallow_p9_iphone() : KnockPage({.by = {0, 400}, .time = 13s}) {}
};

using greyfallow_p9_iphoneReader = QORReader<greyfallow_p9_iphone>;
