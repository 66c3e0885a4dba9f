/*
 * Plays one skeleton animation in a scene of its own and opens the startup page when it ends, or
 * at once if it cannot start.
 */
#include "Core/SpineIntro.h"

#include "Core/QORManager.h"
#include "scene/Screen.h"
#include "skeleton/Skeleton.h"

using namespace engine;

Scene* SpineIntro::createScene() {
    auto* scene = create<Scene>();
    scene->addChild(create<SpineIntro>());
    return scene;
}

void SpineIntro::onEnter() {
    Node::onEnter();
    QORManager* manager = QORManager::sharedQORManager();

    Skeleton* skeleton =
        Skeleton::load("Spines/miscelaneo/spine_intro_p1.json", "Spines/miscelaneo/spine_intro_p1.atlas");
    // An empty entry stands for both a skeleton that did not load and an animation that did not
    // start.
    const TrackEntry start = skeleton ? skeleton->play(0, "start") : TrackEntry();
    if (!start)
        return manager->startupPage();

    start.onEnd([manager] { manager->startupPage(); });
    skeleton->setPosition(visibleSize().toVec2() * Vec2{0.525f, 0.5f});
    skeleton->setScale(manager->isIpad() ? 0.5f : 0.3f);
    addChild(skeleton);
}
