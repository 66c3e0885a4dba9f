/*
 * Once the page is in place, one timer asks for the turn after 4.5 s, while the 12 s shrink is
 * still running behind it.
 */
#include "Pages/ChapterTitlePage.h"

#include "Views/p21/View_greyfallow_P21_title.h"

using namespace engine;

ChapterTitlePage::ChapterTitlePage(Title values) : title(values) {
    registerReaders<View_greyfallow_P21_titleReader>();
}

void ChapterTitlePage::onEnter() {
    BookPage::onEnter();
    removeText();
    if (title.cuesOnEntry)
        cue("track", 0);
}

void ChapterTitlePage::onEnterTransitionFinished() {
    BookPage::onEnterTransitionFinished();
    cue("track", 2);
    cue("Pgs", title.number);
    run(after(4.5s, [this] { turnForwardPage(); }));
    require("container")->run(scaleBy(12s, 0.7f));
}

void ChapterTitlePage::onExitTransitionStarted() {
    // Drops the timed turn if it is still pending, so that a page already leaving does not ask for
    // another.
    stopAllActions();
    cue("track", 2);
    BookPage::onExitTransitionStarted();
}
