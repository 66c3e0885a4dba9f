/*
 * Opens the promotion link under a touch, with the link areas looked up on every entry.
 */
#include "Online/QORSpam.h"

bool QORSpam::init() {
    if (!QORTextPage::init())
        return false;
    listen({.began = [this](engine::Touch& touch) {
        links.openAt(touch.location());
        return true;
    }});
    return true;
}

void QORSpam::onEnter() {
    QORTextPage::onEnter();
    links.find(*this);
}
