#pragma once

#include "Core/QORTextPage.h"
#include "Performer.h"

/// The base of every cover, story and extras page. A page registers the readers of its views in its constructor,
/// which runs before the loader reaches them, and finds its nodes when it enters.
class BookPage : public Performer<QORTextPage> {
protected:
    /// Turns forward through black, in place of the page turn.
    void fadeTurn(engine::Seconds duration) {
        manager->setFadeTransitionTime(duration);
        manager->setFadeTransition(true);
        turn(TurnDirection::Forward);
    }

    /// Whether the page has a direct child of this name, as only some of its layouts do.
    bool hasMarker(std::string_view name) const { return find(name) != nullptr; }

    /// Hands the page text to a node of the scene, so that it moves, scales and fades with it. Its position and anchor
    /// stay as they were, now in the node's space.
    void moveTextInto(engine::Node* placeholder) {
        if (!textImage || !placeholder)
            return;
        const engine::Ref<engine::Sprite> text = textImage;
        text->removeFromParent(Cleanup::No);
        placeholder->addChild(text);
    }
};
