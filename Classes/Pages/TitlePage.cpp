/*
 * PageIndex walks through several narration texts within one page: a turn either way moves it by
 * one and cross-fades two texts, and only at the ends is the page itself left. An accepted step
 * sets busy, which holds off further turns. The forward turn at the last text starts the title
 * instead, and from there callbacks carry on: the background's leads to revealTitle, and the title
 * view's leads to leave.
 */
#include "Pages/TitlePage.h"

#include "base/Log.h"

using namespace engine;

TitlePage::TitlePage(Layout layout) : layout(std::move(layout)) {
    registerReaders<View_greyfallow_P1_titleReader, View_greyfallow_P1_backgroundReader,
                    View_greyfallow_P1_seaweedReader, View_greyfallow_P1_bank_fishReader>();
}

void TitlePage::onEnter() {
    BookPage::onEnter();
    titleView = require<View_greyfallow_P1_title>("container/title");
    backgColorView = require<View_greyfallow_P1_title>("container/backg_color");
    colorView = require<View_greyfallow_P1_title>("container/color");
    seaweedView = require<View_greyfallow_P1_seaweed>("container/seaweed");
    seaweed2View = require<View_greyfallow_P1_seaweed>("container/seaweed2");
    backgroundView = require<View_greyfallow_P1_background>("container/background");
    bankFishView = require<View_greyfallow_P1_bank_fish>("container/bank_fish");
    titleParticles1 = require<ParticleSystem>("container/title_part1");
    titleParticles2 = require<ParticleSystem>("container/title_part2");
    bubbles1 = require<ParticleSystem>("container/bubbles1");
    bubbles2 = require<ParticleSystem>("container/bubbles2");
    // Silent until the title: startTitle restarts the bubbles, and revealTitle the title's own
    // particles.
    for (ParticleSystem* system : {titleParticles1, titleParticles2, bubbles1, bubbles2})
        system->stop();

    // text() finds placeholders by position, so nodes kept from an earlier entry would shift every
    // later step.
    placeholders.clear();
    int index = 1;
    for (std::string_view name : layout.placeholders) {
        placeholders.push_back(require(fmt::format("container/{}", name)));
        loadDialogWithIndex(index++, placeholders.back(), false);
    }
    water1Sound = loadSound("fx_greyfallow_p1_water1");
    water2Sound = loadSound("fx_greyfallow_p1_water2");

    // Back from the next page: the narration stands at its last text.
    if (manager->isComingFromRightPage()) {
        PageIndex = titleStep();
        backgroundView->setPageGoingRight(stepDone());
        crossFade(text(1), text(titleStep()), {0.1s, 2s});
        busy = true;
    } else {
        PageIndex = 1;
    }
}

Node* TitlePage::text(int step) const {
    // Step 1 is the page's own text and the placeholders follow: step 3 is placeholders[1]. A step
    // beyond the last throws instead of reading past the end.
    return step == 1 ? textImage.get() : placeholders.at(step - 2);
}

// A text that a turn fades out drops whatever fade it still had coming, so that a quick turn back and forth never
// leaves two texts shown. The text it fades in waits for the other to have gone.
void TitlePage::crossFade(Node* from, Node* to, Fade fade) {
    if (!from)
        return;
    fadeOutText(from, fade.out);
    // With {4s, 4s} the new text starts at 4 s and is fully shown at 8 s. The tag covers the delay
    // too, so fadeOutText can cancel a text that has not begun to appear.
    if (to)
        to->run(sequence(delay(fade.out), sineInOut(fadeIn(fade.in))), fadeInTag);
}

void TitlePage::fadeOutText(Node* text, Seconds time) {
    text->stopAction(fadeInTag);
    text->stopAction(fadeOutTag);
    text->run(sineInOut(fadeOut(time)), fadeOutTag);
}

void TitlePage::turnForwardPage() {
    // Stands before the busy check because busy is still set once the title has started; behind
    // it, a refused leave could not be tried again.
    if (leaving.take()) {
        leave();
        return;
    }
    if (busy)
        return;
    // The index then passes titleStep(), where neither branch here applies.
    if (PageIndex == titleStep()) {
        startTitle();
        fadeOutText(text(PageIndex), 4s);
        playSoundAfter(water1Sound, 2s);
        playSoundAfter(water2Sound, 5s);
    } else if (PageIndex >= 1 && PageIndex < titleStep()) {
        // The fades are stored from 0, so the turn away from text 2 uses layout.forward[1].
        backgroundView->setPageForward(stepDone(), layout.forwardStep(PageIndex));
        crossFade(text(PageIndex), text(PageIndex + 1), layout.forward.at(PageIndex - 1));
    }
    busy = true;
    engine::log("PageIndex usado: {}", PageIndex);
    ++PageIndex;
    engine::log("PageIndex nuevo: {}", PageIndex);
}

void TitlePage::turnBackPage() {
    if (busy)
        return;
    if (PageIndex == 1) {
        // A refused turn leaves the page where it was, free to try again.
        if (!turn(TurnDirection::Back))
            return;
    } else if (PageIndex > 1 && PageIndex <= titleStep()) {
        backgroundView->setPageBackward(stepDone(), layout.backwardStep(PageIndex));
        // The way back to the first text takes 5.5 s in all, the other steps back 8 s.
        crossFade(text(PageIndex), text(PageIndex - 1), PageIndex == 2 ? Fade{3s, 2.5s} : Fade{4s, 4s});
    }
    // Also reached when the page turn back was accepted: the index becomes 0, and busy keeps
    // further turns from acting on it.
    busy = true;
    --PageIndex;
}

void TitlePage::startTitle() {
    backgroundView->setPageForward([this] { revealTitle(); }, 3);
    cue("Pgs", 1.3f);
    seaweedView->animate();
    seaweed2View->animate();
    // The fish start to animate at 4.5 s and have moved 2000 up by 7.5 s, counted from the turn
    // and not from the background's callback.
    bankFishView->run(sequence(delay(4.5s), call([this] { bankFishView->animate(); }), moveBy(3s, {0, 2000})));
    run(after(0.9s, [this] {
        bubbles1->restart();
        bubbles2->restart();
    }));
}

void TitlePage::revealTitle() {
    // Only this view gets the callback that leaves; the other two play beside it, and a callback
    // on them as well would ask for the turn more than once.
    titleView->showTitle([this] { leave(); });
    backgColorView->showTitle({});
    colorView->showTitle({});
    // The particles flow from 2 s to 16.5 s after the reveal, on a timer that does not wait for
    // the title view.
    run(sequence(delay(2s), call([this] {
                     titleParticles1->restart();
                     titleParticles2->restart();
                 }),
                 delay(14.5s), call([this] {
                     titleParticles1->stop();
                     titleParticles2->stop();
                 })));
}

// The page stays busy from the title on: only this turn leaves it.
void TitlePage::leave() {
    // A refused fade arms the gate, so the reader's next forward turn comes straight back here.
    if (!fadeTurn(4s))
        leaving.arm();
}
