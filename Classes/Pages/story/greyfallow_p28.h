/*
 * A chapter title page that hands the number 28 to its base.
 */
#pragma once

#include "Pages/ChapterTitlePage.h"

class greyfallow_p28 : public ChapterTitlePage {
public:
    greyfallow_p28() : ChapterTitlePage({.number = 28}) {}
};

using greyfallow_p28Reader = QORReader<greyfallow_p28>;
