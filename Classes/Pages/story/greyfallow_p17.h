/*
 * Changes one thing on the plain page: entering it sets the tablet swipe value to 0.55.
 */
#pragma once

#include "Pages/BookPage.h"

class greyfallow_p17 : public BookPage {
public:
    void onEnter() override {
        BookPage::onEnter();
        setSwipe({.tablet = 0.55f});
    }
};

using greyfallow_p17Reader = QORReader<greyfallow_p17>;
