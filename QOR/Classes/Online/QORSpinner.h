#pragma once

#include "Core/QORReader.h"
#include "scene/Sprite.h"

/// An activity indicator of twelve frames, hidden until it runs.
class QORSpinner : public engine::Node {
public:
    bool init() override;

    /// From the first frame; nothing while it runs.
    void runSpinner();
    void stopSpinner();

    bool isRunning() const { return indicator->isVisible(); }

private:
    engine::Ref<engine::Sprite> indicator;
    std::vector<engine::SpriteFrame> frames;
};

using QORSpinnerReader = QORReader<QORSpinner>;
