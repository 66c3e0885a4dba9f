#pragma once

#include "Core/QORReader.h"

/// Teaches the swipe by sliding its first child to the left again and again; after the third time it turns the page.
class QORFinger : public engine::Node {
public:
    void onEnter() override;

    /// One hint, whose end starts the next.
    void animate();

private:
    void hintEnded();

    engine::Ref<engine::Node> finger;
    int hintCount = 0;
};

using QORFingerReader = QORReader<QORFinger>;
