/*
 * Checks the night sky of page 8, from its star fields to the meteor that the first forward turn
 * sets off, and the size of the star fields on phones. The meteor test is one long timeline: the
 * turn, a silent wait, the fall with its shaking, the rest afterwards, and only then the turn that
 * leaves. Its steps build on each other and cannot be reordered.
 */
#include <cmath>

#include "Views/stars_view.h"
#include "support/Book.h"

TEST_F(Book, TheNightSkyHoldsItsStarsAndTheFirstTurnStagesTheMeteorsFall) {
    openStory(8);
    for (int k = 0; k < 3; ++k) {
        const auto& field = node<stars_view>(fmt::format("background/backgroundIMG/star_view{}", k));
        // The first child is the box the stars are spread over, the others are stars: 7, 13 and 19
        // children for the three fields.
        EXPECT_EQ(field.children().size(), 1u + 6 * (k + 1));
    }
    play("tap 768 1000; wait 1");
    EXPECT_THAT(trace, Lacks("param Pgs"));

    // Stops half a second before the meteor is heard at 12.5 s, so the trace must still be silent.
    play("mark; press rightButton; wait 12");
    EXPECT_THAT(trace, HasTimes("param Pgs 8.1", 1));
    EXPECT_THAT(trace, Lacks("transition"));
    EXPECT_THAT(trace, Lacks("sound"));

    const engine::Node& background = node("background");
    const engine::Vec2 still = background.position();
    play("wait 1");
    EXPECT_THAT(trace, HasAt("sound *p8_meteorite.mp3 once", 12.5));
    play("wait 4");
    // A fresh shake of one frame in every frame: each is seen, and none outlasts its frame.
    for (int frame = 0; frame < 30; ++frame) {
        step();
        EXPECT_NE(background.position(), still);
        EXPECT_EQ(background.runningActionCount(), 1);
    }

    // It lands, flies off, and the shaking dies away.
    const engine::Vec2 falling = node("background/meteor").position();
    play("wait 8");
    EXPECT_EQ(background.position(), still);
    EXPECT_LT(node("background/meteor").position().x, falling.x - 1800);

    play("press rightButton; await page");
    EXPECT_THAT(trace, Has("transition fade 2"));
}

TEST_F(Book, AStarFieldSpreadsItsStarsOverItsFirstChildsBox) {
    openStory(8);
    auto& field = node<stars_view>("background/backgroundIMG/star_view0");
    field.addStars(40, 0.7f, 0.7f, "spine_grevel_p8_bigstar");
    const engine::Node& area = *field.children().front();
    for (const auto& star : field.children()) {
        // The box is a child like the stars, but it is not one of them and has to be left out.
        if (star.get() == &area)
            continue;
        EXPECT_TRUE(engine::Rect(area.position(), area.size()).contains(star->position()));
        EXPECT_GE(star->opacity(), 127);
        EXPECT_LT(star->opacity(), 255);
    }
    EXPECT_FLOAT_EQ(field.children().back()->scale(), 0.7f);
}

// The pages draw their stars at the field's own scale, so on phones each field must shrink with the scene.
class PhoneStarField : public Book, public testing::WithParamInterface<int> {};

TEST_P(PhoneStarField, ShrinksWithTheScene) {
    openStory(GetParam(), phone);
    std::vector<const engine::Node*> fields;
    // The lambda receives itself as an argument, because it cannot name itself while its own type
    // is still being deduced.
    const auto collect = [&](const auto& self, const engine::Node& at) -> void {
        if (dynamic_cast<const stars_view*>(&at))
            fields.push_back(&at);
        for (const auto& child : at.children())
            self(self, *child);
    };
    collect(collect, node("."));
    // Without a field the loop below would check nothing and pass.
    ASSERT_FALSE(fields.empty());
    for (const engine::Node* field : fields) {
        // Subtracting two points cancels the field's position, and the length ignores any
        // rotation, so only the scale remains: 100 units must span about 55.5 on the screen.
        const engine::Vec2 across = field->toWorld({100, 0}) - field->toWorld({0, 0});
        EXPECT_NEAR(std::hypot(across.x, across.y), 100 * 1136.f / 2048, 1) << field->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Book, PhoneStarField, testing::Values(8, 34, 80, 81));
