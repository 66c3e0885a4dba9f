/*
 * Registers the readers for the forest and background views, and on entry moves the page text into
 * the holder inside the container.
 */
#pragma once

#include "Pages/ForestPage.h"
#include "Views/p2/View_greyfallow_P2_background.h"
#include "Views/p2/View_greyfallow_P2_forest.h"

class greyfallow_p2 : public ForestPage {
public:
    greyfallow_p2() { registerReaders<View_greyfallow_P2_forestReader, View_greyfallow_P2_backgroundReader>(); }

    void onEnter() override {
        ForestPage::onEnter();
        moveTextInto(require("container/text_holder"));
    }
};

using greyfallow_p2Reader = QORReader<greyfallow_p2>;
