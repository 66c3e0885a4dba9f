#pragma once

#include "Pages/BookPage.h"
#include "Views/p1/View_greyfallow_P1_background.h"
#include "Views/p1/View_greyfallow_P1_bank_fish.h"
#include "Views/p1/View_greyfallow_P1_seaweed.h"
#include "Views/p1/View_greyfallow_P1_title.h"

/// The book's title page. Turns step through the narration, one backdrop animation a step, and the page holds every
/// turn until that animation is over. After the last text the title rises, the shoal leaves, and the page turns
/// itself with a slow fade. The layouts differ in their texts, their fades and how the backdrop follows them.
class TitlePage : public BookPage {
public:
    void onEnter() override;
    void turnForwardPage() override;
    void turnBackPage() override;

protected:
    struct Fade {
        engine::Seconds out;
        engine::Seconds in;
    };
    struct Layout {
        /// The placeholders of the texts after the page text, in reading order.
        std::vector<std::string_view> placeholders;
        /// The fades of the forward turn from each step, 1 first, up to the one before the title.
        std::vector<Fade> forward;
        /// The backdrop's step for a forward and a backward turn from `index`.
        int (*forwardStep)(int index);
        int (*backwardStep)(int index);
    };

    explicit TitlePage(Layout layout);

private:
    /// The step at which a forward turn brings the title.
    int titleStep() const { return int(layout.placeholders.size()) + 1; }
    /// The text shown at rest at a step, 1 being the page text.
    engine::Node* text(int step) const;
    static void crossFade(engine::Node* from, engine::Node* to, Fade fade);
    static void fadeOutText(engine::Node* text, engine::Seconds time);
    /// A text holds at most one fade of each kind: a turn to it fades it in, and the next turn from it fades it out.
    static constexpr int fadeOutTag = 101, fadeInTag = 102;

    void startTitle();
    void revealTitle();
    void leave();
    std::function<void()> stepDone() {
        return [this] { busy = false; };
    }

    const Layout layout;
    View_greyfallow_P1_title* titleView = nullptr;
    View_greyfallow_P1_title* backgColorView = nullptr;
    View_greyfallow_P1_title* colorView = nullptr;
    View_greyfallow_P1_seaweed* seaweedView = nullptr;
    View_greyfallow_P1_seaweed* seaweed2View = nullptr;
    View_greyfallow_P1_background* backgroundView = nullptr;
    View_greyfallow_P1_bank_fish* bankFishView = nullptr;
    std::vector<engine::Node*> placeholders;
    FMOD::OwnedSound water1Sound;
    FMOD::OwnedSound water2Sound;
    engine::ParticleSystem* titleParticles1 = nullptr;
    engine::ParticleSystem* titleParticles2 = nullptr;
    engine::ParticleSystem* bubbles1 = nullptr;
    engine::ParticleSystem* bubbles2 = nullptr;
    int PageIndex = 1;
    bool busy = false;
    /// Armed when the page's own fade turn was refused, so that the next forward turn asks for it again.
    TurnGate leaving;
};
