#pragma once

#include "Views/ElementView.h"
#include "Widgets/QORParallaxSpine.h"

/// How far, around where it rests, and how keenly a skeleton's bone "NULL" follows tilt and finger.
struct BoneParallax {
    float right = 0;
    float left = 0;
    float top = 0;
    float bottom = 0;
    float tabletSensitivity = 0.2f;
    float phoneSensitivity = 0.3f;
    engine::Vec2 multiplier{-70, 40};
};

/// A view whose skeleton swings as the device turns: a parallax node moves its bone "NULL", and so all that hangs
/// from it.
class BoneParallaxView : public ElementView {
protected:
    /// Where the skeleton goes: under the parallax node, or left beside it (the node moves the bone all the same).
    enum class SkeletonPlace { Under, Beside };

    /// Builds the parallax for the skeleton as it stands, so the bounds count from the bone's present place. An
    /// entry that rebuilds the skeleton rebuilds this too.
    QORParallaxSpine* addBoneParallax(const BoneParallax& row, SkeletonPlace place = SkeletonPlace::Under);

private:
    engine::Ref<QORParallaxSpine> boneParallax;
};
