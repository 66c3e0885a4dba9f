#pragma once

#include "Views/ElementView.h"

/// A fish that lights up as it crosses the deep: grey, then white for a moment, then grey again.
class View_greyfallow_P83_tinted_fish : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton(skeletonName);
        spine->loop(0, "repose");
        if (mirrored)
            spine->setScale({-1, 1});
    }

    /// The grey levels count by their low byte. A tint started during another runs beside it.
    void animate(int startGrey, float whiteShare, float tintTime, float holdTime, int endGrey) {
        using namespace engine;
        const auto grey = [](int level) {
            const auto g = static_cast<std::uint8_t>(level & 0xff);
            return Color{g, g, g};
        };
        spine->setColor(grey(startGrey));
        spine->run(sequence(tintTo(Seconds{tintTime * whiteShare}, white), delay(Seconds{holdTime}),
                            tintTo(Seconds{(1 - whiteShare) * tintTime}, grey(endGrey))));
    }

protected:
    View_greyfallow_P83_tinted_fish(std::string_view skeleton, bool mirrored)
        : skeletonName(skeleton), mirrored(mirrored) {}

private:
    const std::string_view skeletonName;
    const bool mirrored;
};

class View_greyfallow_P83_fish2 : public View_greyfallow_P83_tinted_fish {
public:
    View_greyfallow_P83_fish2() : View_greyfallow_P83_tinted_fish("spine_grevel_p83_fish2", false) {}
};

class View_greyfallow_P83_fish7 : public View_greyfallow_P83_tinted_fish {
public:
    View_greyfallow_P83_fish7() : View_greyfallow_P83_tinted_fish("spine_grevel_p83_fish7", true) {}
};

using View_greyfallow_P83_fish2Reader = QORReader<View_greyfallow_P83_fish2>;
using View_greyfallow_P83_fish7Reader = QORReader<View_greyfallow_P83_fish7>;
