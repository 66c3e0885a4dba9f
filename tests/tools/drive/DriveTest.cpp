/*
 * Tests the driver that other tests rely on: the trace's queries and the pictures on a bare stage,
 * then scripts, opening and page lookup on the book. Most cases act first and then read the trace,
 * whose times count from a mark or from the page's entry.
 */
#include "base/Log.h"
#include "drive/Script.h"
#include "render/Renderer.h"
#include "support/Book.h"
#include "support/Stage.h"

#include <sstream>

using namespace engine;
using testing::ElementsAre;
using testing::Not;

namespace {

TEST(Trace, QueriesMatchWholeFieldsSinceTheMark) {
    drive::Trace lines;
    reportMissing(Missing::Node, "door");
    // Has and Lacks look only past this mark, so the missing door above does not upset
    // Lacks("missing"), while missing() still lists it.
    lines.mark();
    trace("param", "Pgs 55.1");
    lines.advance(1.5s);
    trace("sound", "FX/fx_door.mp3 once");
    log("two\nlines");

    EXPECT_THAT(lines, Has("param Pgs"));
    // A pattern may leave out later fields but not cut one short: 55 is only the start of the
    // field 55.1.
    EXPECT_THAT(lines, Lacks("param Pgs 55"));
    EXPECT_THAT(lines, Lacks("missing"));
    EXPECT_THAT(lines, HasAt("sound *_door.mp3", 1.5));
    EXPECT_THAT(lines, Not(HasAt("sound *_door.ogg", 1.5)));
    EXPECT_THAT(lines, HasInOrder("param", "log"));
    EXPECT_THAT(lines, Not(HasInOrder("sound", "param")));
    // The line break is escaped, so one message stays one line of the trace.
    EXPECT_THAT(lines.of("log"), ElementsAre("two\\nlines"));
    EXPECT_THAT(lines.missing(), ElementsAre("node door"));
}

class RedCorner : public Node {
    void draw(Renderer& renderer, const Transform&) override { renderer.fillRect({{}, {100, 100}}, {255, 0, 0}); }
};

TEST_F(Stage, PicturesStartAtTheBottomLeftAndSurviveANewContext) {
    const drive::Picture empty = picture();
    add<RedCorner>();
    ASSERT_TRUE(loseContext());

    EXPECT_THAT(pixel({50, 50}), IsColor(255, 0, 0));
    // At an eighth of the size, pixel 12 covers columns 96 to 103. Red ends at 100, so half of
    // them are red: 255 / 2 gives 127.
    EXPECT_THAT(picture().reduced(0.125f).at(12, 0), IsColor(127, 0, 0));
    EXPECT_TRUE(isBlank(empty));
    // Red fills 100 of the 200 columns compared, hence one half.
    EXPECT_EQ(difference(empty, picture(), Rect{{}, {200, 100}}), 0.5f);
}

TEST_F(Book, ScriptTouchesKeepTheirPlacesAndTimes) {
    allowMissing();
    start({});
    const auto note = [](const std::string& phase) {
        return [phase](Touch& touch) {
            engine::trace(phase, "{} {} {}", touch.finger(), touch.location().x, touch.location().y);
            return true;
        };
    };
    Director::instance().runningScene()->listen({note("began"), note("moved"), note("ended"), note("cancelled")});

    // The remark ends at the semicolon, so the swipe after it still runs. It names no finger and
    // gets 0, while 7 stays down until cancelled.
    play("mark; down 1 2 7 # a second finger; swipe 0 10 60 40 0.5; cancel 7");
    EXPECT_THAT(trace, HasInOrder("began 7 1 2", "began 0 0 10", "moved 0 30 25", "ended 0 60 40", "cancelled 7 1 2"));
    // Half a second at 60 moves a second. Each goes 2 right and 1 up, so the 15th is at 30 25, the
    // midpoint expected above.
    EXPECT_THAT(trace, HasTimes("moved", 30));
    EXPECT_FLOAT_EQ(trace.timeOf("ended"), 0.5f);
}

TEST_F(Book, ScriptTellsBadLinesFromFailures) {
    using enum drive::ScriptError::Kind;
    allowMissing();
    start({});
    // BadLine is for a line that cannot be understood, with an argument missing, malformed, out of
    // range or too many; Failed is for a well-formed one that the book cannot carry out.
    const std::pair<const char*, drive::ScriptError::Kind> cases[] = {
        {"wait", BadLine},        {"wait -1", BadLine},
        {"wait nan", BadLine},    {"tap 1 2x", BadLine},
        {"mark now", BadLine},    {"await dawn", BadLine},
        {"draw maybe", BadLine},  {"shot a.png 2", BadLine},
        {"monkey 1", BadLine},    {"monkey -1 2", BadLine},
        {"press none", Failed},   {"node none", Failed},
        {"read-on 0.2", Failed},  {"read-back 0.2", Failed},
        {"await rest 0", Failed}, {"shot /no/such/folder.png", Failed}};
    for (const auto& [line, kind] : cases) {
        std::istringstream script(line);
        const auto error = drive::runScript(*this, script);
        EXPECT_TRUE(error && error->kind == kind) << line;
    }
}

TEST_F(Book, OpensWithTheTraceStartingAtThePagesEntry) {
    allowMissing();
    open({.device = phone, .chapter = storyChapter, .page = 2});
    EXPECT_NEAR(trace.timeOf("page * 2 2"), 0, 1e-4);
    EXPECT_THAT(trace, HasInOrder("page", "transition fade 1.5"));
    // The fade is in the trace but already over: open returns only after it.
    EXPECT_FALSE(Director::instance().isInTransition());
}

TEST_F(Book, FindsAStoryPageOnThePhoneByItsClass) {
    // Page 31 is the phone's 55, and no plain page comes between it and 33.
    EXPECT_EQ(storyPage(33, phone), 57);
    // The first of the many that the plain pages' class fills.
    EXPECT_EQ(storyPage(3, phone), 3);
}

} // namespace
