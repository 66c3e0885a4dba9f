/*
 * Fills `states` with five lists of steps for two bugs and the two pictures behind them. The small
 * lambdas build those steps and copy the view pointers, because the steps are stored and outlive
 * onEnter.
 */
#include "Pages/extras/extras_p10.h"

using namespace engine;

void extras_p10::onEnter() {
    MakingOfPage::onEnter();
    auto* hunter = inFrame<View_extras_P10_bug>("mascara/hunter");
    auto* hunted = inFrame<View_extras_P10_bug>("mascara/hunted");
    Node* background = inFrame("mascara/background");
    Node* sketch = inFrame("imagen3");

    // The slow act is played with bones drawn, so its ending must also switch them off; the quick
    // act starts without them and needs only the fade.
    const auto vanish = [hunted](bool bonesOff) {
        return [hunted, bonesOff] {
            hunted->run(fadeTo(0.1s, 0));
            if (bonesOff)
                hunted->setDebugEnabled(false);
        };
    };
    const auto play = [hunter, hunted, vanish](bool slow) {
        return [=] {
            hunter->animate(slow, nullptr);
            hunter->setDebugEnabled(slow);
            hunted->animate(slow, vanish(slow));
            hunted->setDebugEnabled(slow);
        };
    };
    // Out of sight, back to the start of the chase, and in again.
    const auto restart = [](View_extras_P10_bug* bug) {
        return [bug] {
            // Clears what earlier steps left running, such as the fade from `vanish`, before the
            // new sequence sets the opacity.
            bug->stopAllActions();
            // The reset comes 1.3s in (0.8 + 0.5), while the opacity is 0, so the jump back is not
            // seen.
            bug->run(sequence(fadeTo(0.8s, 0), delay(0.5s), call([bug] { bug->reset(); }), fadeTo(1s, 255)));
        };
    };
    const auto resetBug = [](View_extras_P10_bug* bug) { return [bug] { bug->reset(); }; };

    states = {
        {out(sketch, 1.5s), out(background, 1.5s), out(hunter, 1s, Running::Kept), bones(hunter, false),
         resetBug(hunter), out(hunted, 1s, Running::Kept), bones(hunted, false), resetBug(hunted)},
        {in(sketch, 1s), bones(hunter, true), bones(hunted, true), in(hunter, 1.5s), in(hunted, 1.5s)},
        {play(true)},
        {bones(hunter, false), bones(hunted, false), restart(hunter), restart(hunted), in(background, 1.5s)},
        {play(false)},
    };
}
