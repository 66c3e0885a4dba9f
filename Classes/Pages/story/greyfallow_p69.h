/*
 * Registers the reader for its window view and otherwise behaves as a plain BookPage.
 */
#pragma once

#include "Pages/BookPage.h"
#include "Views/p69/View_greyfallow_P69_window.h"

class greyfallow_p69 : public BookPage {
public:
    greyfallow_p69() { registerReaders<View_greyfallow_P69_windowReader>(); }
};

using greyfallow_p69Reader = QORReader<greyfallow_p69>;
