#pragma once

#include "Utils/QORMask.h"
#include "Views/ElementView.h"

/// A meteor whose glow shows only inside its own outline: a second copy of its skeleton is the stencil of a mask, and
/// the glow, a particle node that the page holds beside the view, moves into that mask.
class MaskedMeteorView : public ElementView {
public:
    void onEnter() override;

protected:
    struct Meteor {
        std::string_view skeleton;
        /// Track 0 of both copies.
        std::string_view idle;
        /// Track 1 of the outer copy only, when there is one.
        std::string_view outerGlow;
        /// A sibling of the view.
        std::string_view glowNode;
        int prewarmSteps = 0;
        engine::Seconds prewarmStep{0};
        engine::Vec2 glowAt;
        float tabletY = 0;
        /// Without it, phones place the mask as tablets do.
        std::optional<float> phoneY;
    };

    explicit MaskedMeteorView(Meteor meteor) : meteor(meteor) {}

    /// Both copies, the outer first, so that the stencil keeps the outline.
    void onBoth(const std::function<void(engine::Skeleton&)>& act) {
        act(*spine);
        act(*stencil);
    }

    /// Built on entering; blank before.
    engine::Ref<QORMask> mask = engine::makeRef<QORMask>();
    engine::Ref<engine::Skeleton> stencil = engine::makeRef<engine::Skeleton>();

private:
    const Meteor meteor;
};

/// Builds the mask scene that clips a meteor's glow, first making its reader known; a blank mask when the file is
/// missing.
QORMask* loadMeteorMask();

/// Takes a glow out of `from` into the mask, kept alive across the move and with its work still running.
engine::Node* moveGlowInto(engine::Node* from, std::string_view name, QORMask& mask);
