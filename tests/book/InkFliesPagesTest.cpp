#include "particles/ParticleSystem.h"
#include "support/Book.h"

namespace {

struct InkFlies {
    int page;
    const char* cue;
    const char* turn;
};

class InkFlyPage : public Book, public testing::WithParamInterface<InkFlies> {
protected:
    bool fliesOut(int which) {
        return node<engine::ParticleSystem>(fmt::format("container/flies{}", which)).isRunning();
    }
};

} // namespace

// Rubbing outside the stain uncovers the picture but lets no fly out.
TEST_P(InkFlyPage, ReleasesTheFliesInStagesWhileTheFingerRubsTheStain) {
    openStory(GetParam().page);
    const std::string cue = GetParam().cue;
    play("down 100 1500; move 200 1500; wait 3; up");
    EXPECT_THAT(trace, Lacks("param " + cue));
    EXPECT_FALSE(fliesOut(1));

    play("down 600 700; move 700 800; wait 0.4");
    EXPECT_TRUE(fliesOut(1));
    EXPECT_FALSE(fliesOut(2));
    play("wait 1; move 100 1500; wait 1.2");
    EXPECT_THAT(trace, Has("param " + cue + " 1"));
    EXPECT_TRUE(fliesOut(4));

    play("up; mark; press rightButton; await rest");
    EXPECT_THAT(trace, HasInOrder(GetParam().turn, "param " + cue + " 0"));
}

INSTANTIATE_TEST_SUITE_P(Story, InkFlyPage,
                         testing::Values(InkFlies{18, "tap_p18", "transition turn-forward 1"},
                                         InkFlies{35, "tap_p35", "transition fade 4"}),
                         [](const auto& test) { return fmt::format("Page{}", test.param.page); });

// The floor creaks louder for as long as the finger rubs, and stays as loud when it lifts; the bugs come with the
// second stage and keep coming.
TEST_F(Book, TheFloorGrowsLouderAndTheBugsComeOnceTheFliesAreOut) {
    openStory(18);
    const auto bugsAway = [] {
        int away = 0;
        for (const char* bug : {"container/bug01", "container/bug04", "container/bug05"})
            away += node(bug).position() != engine::Vec2{-1000, 1200};
        return away;
    };
    play("down 600 700; move 700 800; wait 1");
    EXPECT_EQ(bugsAway(), 0);
    play("wait 0.5; up; wait 2.5");
    EXPECT_GE(bugsAway(), 1);
    EXPECT_THAT(trace, Has("sound *fx_greyfallow_p77_floor.ogg loop"));
}
