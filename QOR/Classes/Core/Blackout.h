#pragma once

#include "Core/QORConstants.h"
#include "scene/Sprite.h"

/// Adds a black picture that covers any screen; null when its file is missing.
inline engine::Sprite* addBlackout(engine::Node& parent) {
    engine::Sprite* blackout = engine::Sprite::fromFile(QORConstants::blackImage);
    if (blackout) {
        blackout->setScale(10000);
        parent.addChild(blackout);
    }
    return blackout;
}
