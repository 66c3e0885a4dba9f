#pragma once

#include "Views/ElementView.h"

/// Scenery that loops one animation and answers no touch.
class PropView : public ElementView {
public:
    void onEnter() override;

protected:
    struct Prop {
        /// "{}" in it stands for the node's name.
        std::string_view skeleton;
        std::string_view animation = "repose";
        float timeScale = 1;
        /// The one node name that this row is for; without it, any.
        std::string_view node;
    };

    explicit PropView(Prop only) : rows{only} {}
    /// The first row that fits the node's name counts. When none does, the view stays empty.
    explicit PropView(std::initializer_list<Prop> choices) : rows(choices) {}

    /// Greys the skeleton, so that it seems to lie further off.
    void shade() { spine->setColor({130, 130, 130}); }

    /// Hears touches without claiming them; either way they go on to everyone else.
    void leaveTouches() { claims = false; }

private:
    bool onTouchBegan(engine::Touch&) override { return claims; }

    const std::vector<Prop> rows;
    bool claims = true;
};
