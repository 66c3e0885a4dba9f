/*
 * Sends touches to virtual handlers, lets the page build scratch widgets by registering their
 * reader, and removes the text once the base page has entered.
 */
#include "Widgets/QORSketchbook.h"

#include "Widgets/QORScratch.h"

bool QORSketchbook::init() {
    if (!QORTextPage::init())
        return false;
    // The handlers are virtual, so a subclass gets the touches by overriding them and need not
    // listen again.
    listen({.began = [this](engine::Touch& touch) { return onTouchBegan(touch); },
            .moved = [this](engine::Touch& touch) { onTouchMoved(touch); },
            .ended = [this](engine::Touch& touch) { onTouchEnded(touch); }});
    registerReaders<QORScratchReader>();
    return true;
}

void QORSketchbook::onEnter() {
    QORTextPage::onEnter();
    removeText();
}
