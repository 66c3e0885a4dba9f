#include "device/Plugins.h"
#include "skeleton/Skeleton.h"
#include "support/Book.h"

namespace {

/// The portrait's skeleton, wherever its mask has moved it.
engine::Vec2 portraitAt(const engine::Node& node) {
    for (const engine::Node* child : node.children()) {
        if (node.name() == "vandrel")
            if (const auto* skeleton = dynamic_cast<const engine::Skeleton*>(child); skeleton && skeleton->isVisible())
                return skeleton->position();
        if (const engine::Vec2 found = portraitAt(*child); found != engine::Vec2{})
            return found;
    }
    return {};
}

} // namespace

TEST_F(Book, TheFirstCoversInsectsTakeWingOnceWhenThePictureIsTouched) {
    open({.chapter = coverChapter, .page = 1});
    const drive::Picture before = picture();

    play("mark; tap 768 1900; wait 0.5");
    EXPECT_THAT(trace, Lacks("animation spine_grevel_p34_bug01 0 wings"));

    play("tap 768 1000; wait 1; tap 700 900; wait 1");
    for (const char* bug : {"bug01", "bug02", "bug05", "minibug01", "minibug02", "minibug03"}) {
        EXPECT_THAT(trace, HasTimes(fmt::format("animation spine_grevel_p34_{} 0 wings loop", bug), 1));
        EXPECT_THAT(trace, HasTimes(fmt::format("animation spine_grevel_p34_{} 2 fly loop", bug), 1));
    }
    EXPECT_GT(difference(before, picture()), 0.002);
    // The sways are the only actions of a flying insect: a second touch adds none.
    EXPECT_EQ(node("background/bug01").runningActionCount(), 2);
}

TEST_F(Book, TheAuthorsPortraitFollowsTheTiltAndDriftsHomeWhenStill) {
    open({.chapter = coverChapter, .page = 2});
    EXPECT_FALSE(engine::pluginRecord().isRegisteredForPush);
    play("press rightButton; await rest");
    EXPECT_TRUE(engine::pluginRecord().isRegisteredForPush);
    const drive::Picture still = picture();

    // Held at a corner of its frame however long the device turns.
    play("tilt 3 -3; wait 2");
    EXPECT_EQ(portraitAt(node(".")), (engine::Vec2{110, 140}));
    EXPECT_GT(difference(still, picture()), 0.01);

    // Within the dead zone the device counts as still.
    play("tilt 0.3 0.3; wait 1.9");
    EXPECT_EQ(portraitAt(node(".")), (engine::Vec2{110, 140}));
    play("wait 2.3");
    EXPECT_EQ(portraitAt(node(".")), (engine::Vec2{0, 0}));

    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("gyroscope off"));
}
