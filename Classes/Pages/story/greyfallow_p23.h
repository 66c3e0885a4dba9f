/*
 * A chapter title page that hands the number 23 to its base.
 */
#pragma once

#include "Pages/ChapterTitlePage.h"

class greyfallow_p23 : public ChapterTitlePage {
public:
    greyfallow_p23() : ChapterTitlePage({.number = 23}) {}
};

using greyfallow_p23Reader = QORReader<greyfallow_p23>;
