#include "Core/QORManager.h"
#include "Core/QORPageControls.h"
#include "Widgets/QORParallax2.h"
#include "support/Book.h"

TEST_F(Book, TheCraterSettlesThenFollowsTheFingerWithoutAMenuButton) {
    openStory(10);
    EXPECT_EQ(QORManager::sharedQORManager()->pageControls->menuButton->opacity(), 0);
    auto& layers = node<QORParallax2>("parallaxContainer");
    const engine::Node& sky = *layers.layerNode->children().front();
    const engine::Node& crater = *layers.layerNode->children().at(8);
    const engine::Vec2 skyAt = sky.toWorld({}), craterAt = crater.toWorld({});

    play("wait 3.5");
    EXPECT_FLOAT_EQ(layers.position().y, -35);
    play("swipe 400 1000 700 1000 0.5; wait 0.1");
    EXPECT_FLOAT_EQ(sky.toWorld({}).x, skyAt.x);
    EXPECT_GT(crater.toWorld({}).x, craterAt.x + 20);
    EXPECT_THAT(trace, Has("gyroscope on"));
}
