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
    if (!drawing.script.empty())
        play(drawing.script);
    const drive::Picture before = picture();
    ASSERT_FALSE(isBlank(before));

    ASSERT_TRUE(loseContext());
    EXPECT_LE(difference(before, picture()), 0.002);
    // And it goes on drawing what it did, in later frames too.
    const drive::Picture later = (play("wait 0.5"), picture());
    EXPECT_FALSE(isBlank(later));
}

INSTANTIATE_TEST_SUITE_P(Book, LostContext,
                         testing::Values(Drawing{"PlainPicture", 3, ""}, Drawing{"Skeleton", 33, "wait 1"},
                                         Drawing{"Particles", 69, "wait 1"},
                                         Drawing{"NormalMappedLight", 49, "down 700 900; move 800 1000"},
                                         Drawing{"Mask", 14, "wait 1"},
                                         // Rubbed first, so that what it shows lives only in its render texture.
                                         Drawing{"ScratchedRenderTexture", 12, "swipe 500 700 1000 1000 1"},
                                         // Its labels are text drawn by the book itself.
                                         Drawing{"OpenMenu", 33, "press menuButton; wait 1.3"}),
                         [](const auto& info) { return info.param.kind; });
