/*
 * A chapter title page that hands the number 36 to its base.
 */
#pragma once

#include "Pages/ChapterTitlePage.h"

class greyfallow_p36 : public ChapterTitlePage {
public:
    greyfallow_p36() : ChapterTitlePage({.number = 36}) {}
};

using greyfallow_p36Reader = QORReader<greyfallow_p36>;
