/*
 * A chapter title page that hands the number 31 to its base.
 */
#pragma once

#include "Pages/ChapterTitlePage.h"

class greyfallow_p31 : public ChapterTitlePage {
public:
    greyfallow_p31() : ChapterTitlePage({.number = 31}) {}
};

using greyfallow_p31Reader = QORReader<greyfallow_p31>;
