#include "Widgets/QORSketchbook.h"

#include "Widgets/QORScratch.h"

bool QORSketchbook::init() {
    if (!QORTextPage::init())
        return false;
    listen({.began = [](engine::Touch&) { return true; }});
    registerReaders<QORScratchReader>();
    return true;
}

void QORSketchbook::onEnter() {
    QORTextPage::onEnter();
    removeText();
}
