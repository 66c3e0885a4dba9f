/*
 * Touches step an index round a list of states, and each state is a list of closures that run in
 * order within one call. The closures made by in, out and bones keep bare pointers, so their nodes
 * must still exist when a state runs.
 */
#include "Pages/MakingOfPage.h"

#include "ui/Widget.h"

using namespace engine;

void MakingOfPage::onEnter() {
    ScratchPage::onEnter();
    inFrame<Widget>("")->setTouchCallback([this](Widget&, TouchPhase) { nextFrame(); });
}

void MakingOfPage::onEnterTransitionFinished() {
    ScratchPage::onEnterTransitionFinished();
    showMask(true);
}

void MakingOfPage::onExitTransitionStarted() {
    ScratchPage::onExitTransitionStarted();
    if (frame.unmaskedOnLeaving)
        showMask(false);
}

void MakingOfPage::turnForwardPage() {
    if (isOnEnterFinished())
        showMask(false);
    ScratchPage::turnForwardPage();
}

void MakingOfPage::nextFrame() {
    if (!ready || states.empty())
        return;
    ready = false;
    run(after(1.6s, [this] { ready = true; }));
    // With three states the index goes 0, 1, 2, 0. Entering runs no state, so the first touch
    // shows state 1.
    state = state + 1 < static_cast<int>(states.size()) ? state + 1 : 0;
    for (const Act& act : states[state])
        act();
}

MakingOfPage::Act MakingOfPage::in(Node* node, Seconds over) {
    return [node, over] {
        // A fade still running would go on writing the opacity against the new one.
        node->stopAllActions();
        node->run(fadeTo(over, 255));
    };
}

MakingOfPage::Act MakingOfPage::out(Node* node, Seconds over, Running running) {
    return [node, over, running] {
        if (running == Running::Stopped)
            node->stopAllActions();
        node->run(fadeTo(over, 0));
    };
}

MakingOfPage::Act MakingOfPage::bones(ElementView* view, bool shown) {
    return [view, shown] { view->setDebugEnabled(shown); };
}

void MakingOfPage::showMask(bool shown) {
    // A page declared without a mask returns here, before the node is looked up.
    if (!frame.masked)
        return;
    if (Node* mask = inFrame("mascara"))
        mask->setVisible(shown);
}
