#pragma once

#include "Core/QORReader.h"
#include "skeleton/Skeleton.h"

/// A small looping crackle of sparks. Its setters do nothing until it has entered the stage.
class QORSpineCrepitar : public engine::Node {
public:
    enum class SkinCrepitar { Blue, White, Yellow };
    enum class AnimationCrepitar { Blur, Shine };

    void onEnter() override;

    void setSkin(SkinCrepitar skin);
    void setAnimation(AnimationCrepitar animation);

private:
    engine::Ref<engine::Skeleton> spine;
};

using QORSpineCrepitarReader = QORReader<QORSpineCrepitar>;
