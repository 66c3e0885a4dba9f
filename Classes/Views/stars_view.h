#pragma once

#include "Core/QORReader.h"
#include "scene/Node.h"

/// A star field: each star a looping skeleton of its own, at a random place of the box of the field's first child,
/// with a random size, speed, phase and opacity. Its page fills it once it has entered the stage.
class stars_view : public engine::Node {
public:
    void onEnter() override {
        Node::onEnter();
        area = children().empty() ? nullptr : children().front().get();
    }

    /// One star. `least` and `most` bound both its scale and its speed, drawn apart; the next two are not read.
    void initStars(float least, float most, float, float, float faintest, float brightest, std::string skeleton,
                   std::string animation);

    /// `count` stars as every night page has them: from half to full opacity, looping "repose".
    void addStars(int count, float least, float most, std::string_view skeleton) {
        for (int i = 0; i < count; ++i)
            initStars(least, most, 0.3f, 0.6f, 127, 255, std::string{skeleton}, "repose");
    }

private:
    Node* area = nullptr;
};

using stars_viewReader = QORReader<stars_view>;
