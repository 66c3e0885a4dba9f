/*
 * Title page that passes its number, 41, to ChapterTitlePage.
 */
#pragma once

#include "Pages/ChapterTitlePage.h"

class greyfallow_p41 : public ChapterTitlePage {
public:
    greyfallow_p41() : ChapterTitlePage({.number = 41}) {}
};

using greyfallow_p41Reader = QORReader<greyfallow_p41>;
