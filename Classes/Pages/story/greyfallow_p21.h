/*
 * A chapter title page that hands the number 21 to its base.
 */
#pragma once

#include "Pages/ChapterTitlePage.h"

class greyfallow_p21 : public ChapterTitlePage {
public:
    greyfallow_p21() : ChapterTitlePage({.number = 21}) {}
};

using greyfallow_p21Reader = QORReader<greyfallow_p21>;
