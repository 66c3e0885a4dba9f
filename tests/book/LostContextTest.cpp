#include "support/Book.h"

namespace {

/// A page that draws with one kind of GL object, and what brings that kind on screen.
struct Drawing {
    std::string kind;
    int storyPage;
    std::string script;

    friend void PrintTo(const Drawing& drawing, std::ostream* out) { *out << drawing.kind; }
};

} // namespace

/// Everything a page draws with comes back after the context is lost: the same frame, drawn again in the new
/// context before any time has passed, looks the same.
class LostContext : public Book, public testing::WithParamInterface<Drawing> {};

TEST_P(LostContext, ThePageDrawsAgainAsBefore) {
    const Drawing& drawing = GetParam();
    openStory(drawing.storyPage);
    // Past the black that the first page fades in from.
    play("wait 4.5");
    if (!drawing.script.empty())
        play(drawing.script);
    const drive::Picture before = picture();
    ASSERT_FALSE(isBlank(before));

    // Where a device loses it: while the book is in the background.
    play("background; lose-context; foreground");
    EXPECT_EQ(difference(before, picture()), 0);
}

INSTANTIATE_TEST_SUITE_P(Book, LostContext,
                         testing::Values(Drawing{"PlainPicture", 3, ""}, Drawing{"Skeleton", 33, ""},
                                         Drawing{"Particles", 69, ""},
                                         Drawing{"NormalMappedLight", 49, "down 700 900; move 800 1000"},
                                         Drawing{"Mask", 14, ""},
                                         // Rubbed first, so that what it shows lives only in its render texture.
                                         Drawing{"ScratchedRenderTexture", 12, "swipe 500 700 1000 1000 1"},
                                         // Both pages are captured into render targets while it turns.
                                         Drawing{"HalfTurned", 33, "read-on; wait 0.4"},
                                         // Its labels are text drawn by the book itself.
                                         Drawing{"OpenMenu", 33, "press menuButton; wait 1.3"}),
                         [](const auto& info) { return info.param.kind; });
