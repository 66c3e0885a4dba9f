/*
 * Title page 52, which sets ChapterTitlePage's cuesOnEntry option to false.
 */
#pragma once

#include "Pages/ChapterTitlePage.h"

class greyfallow_p52 : public ChapterTitlePage {
public:
    greyfallow_p52() : ChapterTitlePage({.number = 52, .cuesOnEntry = false}) {}
};

using greyfallow_p52Reader = QORReader<greyfallow_p52>;
