/*
 * Registers the reader for the window view and otherwise behaves as a plain BookPage.
 */
#pragma once

#include "Pages/BookPage.h"
#include "Views/p33/View_greyfallow_P33_window.h"

class greyfallow_p33 : public BookPage {
public:
    greyfallow_p33() { registerReaders<View_greyfallow_P33_windowReader>(); }
};

using greyfallow_p33Reader = QORReader<greyfallow_p33>;
