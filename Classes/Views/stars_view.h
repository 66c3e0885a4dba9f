#pragma once

#include "Core/QORReader.h"
#include "scene/Node.h"

/// A night sky that its page fills, one star at a time, inside the box of the field's first child.
class stars_view : public engine::Node {
public:
    void onEnter() override;

    /// One looping star of a random size and speed in [lowest, highest], a random phase and a random opacity. The two
    /// unnamed values are not used. Only once the field has entered.
    void initStars(float lowest, float highest, float, float, float lowestOpacity, float highestOpacity,
                   const std::string& spineName, const std::string& animationName);

    /// `count` stars as the night pages have them: from half to full opacity, looping "repose".
    void addStars(int count, float lowest, float highest, std::string_view spineName) {
        for (int i = 0; i < count; ++i)
            initStars(lowest, highest, 0.3f, 0.6f, 127, 255, std::string{spineName}, "repose");
    }

private:
    engine::Node* area = nullptr;
};

using stars_viewReader = QORReader<stars_view>;
