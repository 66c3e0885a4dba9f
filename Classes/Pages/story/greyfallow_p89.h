#pragma once

#include "Online/QORPromotionLinks.h"
#include "Pages/BookPage.h"
#include "Views/p38/View_grayfallow_P38_beetle.h"

/// The last page: the book's links, and the beetle, which answers taps on its own.
class greyfallow_p89 : public BookPage {
public:
    greyfallow_p89() { registerReaders<View_grayfallow_P38_beetleReader>(); }

    void onEnter() override {
        BookPage::onEnter();
        links.find(*this);
    }

private:
    bool onTouchBegan(engine::Touch& touch) override {
        links.openAt(touch.location());
        return true;
    }

    QORPromotionLinks links;
};

using greyfallow_p89Reader = QORReader<greyfallow_p89>;
