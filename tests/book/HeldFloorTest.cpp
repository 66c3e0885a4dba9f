/*
 * Holds and lifts a finger on page 77 and follows the music's volume through the traced parameter,
 * and the sparks through picture differences.
 */
#include "support/Book.h"

namespace {

std::vector<float> volumes(const drive::Trace& trace) {
    std::vector<float> found;
    // The 11 characters dropped are the name and its space: "p77_volume 0.5" gives 0.5.
    for (const std::string& fields : trace.of("param"))
        if (fields.starts_with("p77_volume "))
            found.push_back(std::stof(fields.substr(11)));
    return found;
}

} // namespace

TEST_F(Book, AHeldFingerSwellsTheMusicAndTheSparksAndLettingGoUndoesBoth) {
    openStory(77);
    const drive::Picture idle = picture();
    ASSERT_FALSE(volumes(trace).empty());
    EXPECT_EQ(volumes(trace).back(), 0);

    play("mark; down 768 1100; wait 1.6");
    EXPECT_FLOAT_EQ(volumes(trace).back(), 1);
    const drive::Picture held = picture();
    EXPECT_GT(difference(idle, held, engine::Rect{{0, 250}, {1536, 500}}), 0.02);

    play("mark; up; wait 0.75");
    EXPECT_NEAR(volumes(trace).back(), 0.5, 0.05);
    play("wait 1");
    EXPECT_EQ(volumes(trace).back(), 0);
}

TEST_F(Book, ATouchTooSoonAfterTheLastIsIgnoredButItsEndStillLetsGo) {
    openStory(77);
    play("down 768 1100; wait 0.3; up; down 768 1100; wait 0.1");
    // The second finger did not count: the music is falling again.
    const std::vector<float> sent = volumes(trace);
    ASSERT_FALSE(sent.empty());
    // The volume moves by 1 in 1.5 s either way: 0.3 s of holding reaches 0.2, and 0.1 s of
    // falling takes off 0.067, leaving 0.133.
    EXPECT_NEAR(*std::ranges::max_element(sent), 0.2, 0.02);
    EXPECT_NEAR(sent.back(), 0.133, 0.02);
    play("up");
}
