/*
 * Puts a fresh parallax node around the present skeleton on each call: the earlier node leaves,
 * the new one takes its limits and sensitivity from the row and starts its updates, and only then
 * does it join the view, with the skeleton under it or beside it.
 */
#include "Views/BoneParallaxView.h"

using namespace engine;

QORParallaxSpine* BoneParallaxView::addBoneParallax(const BoneParallax& row, SkeletonPlace place) {
    if (boneParallax)
        boneParallax->removeFromParent();
    boneParallax = create<QORParallaxSpine>();
    if (!boneParallax)
        return nullptr;

    const bool tablet = isTablet();
    boneParallax->initWithRatios(spine, "NULL",
                                 {.maxRight = row.right,
                                  .maxLeft = row.left,
                                  .maxTop = row.top,
                                  .maxBottom = row.bottom,
                                  .sensitivity = tablet ? row.tabletSensitivity : row.phoneSensitivity,
                                  .deadZone = 0.15f,
                                  .useFinger = true});
    boneParallax->setMultiplierXDevice(row.multiplier.x);
    boneParallax->setMultiplierYDevice(row.multiplier.y);
    boneParallax->scheduleUpdate();
    if (place == SkeletonPlace::Under) {
        // The skeleton still hangs from another parent here, so it must be detached before
        // addChild; Cleanup::No leaves its running work alone.
        spine->removeFromParent(Cleanup::No);
        boneParallax->addChild(spine);
    }
    addChild(boneParallax);
    return boneParallax;
}
