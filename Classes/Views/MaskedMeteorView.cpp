/*
 * Builds two copies of one skeleton on each entry: the outer one in the view itself, the other
 * inside a new mask as its stencil. Both start the same idle loop in the same call, so outline and
 * stencil match. The glow then moves from the parent into the mask, which joins the view last.
 */
#include "Views/MaskedMeteorView.h"

#include "particles/ParticleSystem.h"

using namespace engine;

QORMask* loadMeteorMask() {
    registerReaders<QORMaskReader>();
    // The cast gives null for a root of another type too, so the caller gets a blank mask then as
    // well.
    if (auto* built = dynamic_cast<QORMask*>(loadScene("QOR/utils/QORMask.csb")))
        return built;
    return create<QORMask>();
}

Node* moveGlowInto(Node* from, std::string_view name, QORMask& mask) {
    Node* found = from ? from->find(name) : nullptr;
    if (!found)
        return nullptr;
    const Ref<Node> glow{found};
    glow->removeFromParent(Node::Cleanup::No);
    mask.addChild(glow);
    return glow;
}

void MaskedMeteorView::onEnter() {
    ElementView::onEnter();
    loadSkeleton(meteor.skeleton);
    if (!meteor.outerGlow.empty())
        spine->loop(1, meteor.outerGlow);
    spine->loop(0, meteor.idle);

    mask->removeFromParent();
    mask = loadMeteorMask();
    Skeleton* copy = QORSpine::loadSpineNamed(meteor.skeleton);
    stencil = copy ? copy : create<Skeleton>();
    stencil->loop(0, meteor.idle);
    stencil->setName("mask");
    mask->addChild(stencil);

    // Prewarming comes before the move, because the glow is looked up under the parent.
    if (auto* glow = dynamic_cast<ParticleSystem*>(parent() ? parent()->find(meteor.glowNode) : nullptr);
        glow && meteor.prewarmSteps > 0)
        glow->prewarm(meteor.prewarmSteps, meteor.prewarmStep);
    if (Node* glow = moveGlowInto(parent(), meteor.glowNode, *mask))
        glow->setPosition(meteor.glowAt);

    const float x = mask->position().x;
    // With the view at x 200 and the mask at 100, a phone with its own y gets 100 - 63 = 37,
    // otherwise 100 - 100 = 0.
    if (meteor.phoneY && !isTablet()) {
        mask->setScale(1.325f);
        mask->setPosition({x - position().x * 0.315f, *meteor.phoneY});
    } else {
        mask->setPosition({x - position().x / 2, meteor.tabletY});
    }
    addChild(mask);
    mask->clippingNode->setAlphaThreshold(0.3f);
}
