/*
 * Title page that passes its number, 47, to ChapterTitlePage.
 */
#pragma once

#include "Pages/ChapterTitlePage.h"

class greyfallow_p47 : public ChapterTitlePage {
public:
    greyfallow_p47() : ChapterTitlePage({.number = 47}) {}
};

using greyfallow_p47Reader = QORReader<greyfallow_p47>;
