#pragma once

#include "Core/QORReader.h"
#include "Core/QORTextPage.h"

/// Stands in for a page that cannot be built, on phones. It hears every touch and lets it go on to the page controls.
class QORiPhoneNotFound : public QORTextPage {
public:
    bool init() override {
        listen({.began = [this](engine::Touch& touch) { return onTouchBegan(touch); },
                .moved = [this](engine::Touch& touch) { onTouchMoved(touch); },
                .ended = [this](engine::Touch& touch) { onTouchEnded(touch); }});
        return QORTextPage::init();
    }

    virtual bool onTouchBegan(engine::Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(engine::Touch& /*touch*/) {}
    virtual void onTouchEnded(engine::Touch& /*touch*/) {}
};

using QORiPhoneNotFoundReader = QORReader<QORiPhoneNotFound>;
