/*
 * Checks a page whose picture is pushed about by a finger under physics. The DragPage tests open
 * the page in a book, script touches and read the picture's position or the trace. The tuning test
 * needs no book: it builds bare nodes with settings as children and compares what tuningOf reads
 * from them.
 */
#include "Physics/QORDragPage.h"
#include "Utils/QORUtilities.h"
#include "support/Book.h"

using namespace engine;

namespace {

class DragPage : public Book {
protected:
    void SetUp() override { open({.chapter = moreChapter, .page = 1}); }

    // Looked up afresh at each call, so it gives the place at that moment, within the background.
    static Vec2 painting() { return node("background/image").position(); }
};

} // namespace

TEST_F(DragPage, AFingerPushesThePictureAndAFastDragOnItTurnsNothing) {
    EXPECT_THAT(trace, Has("sound FX/more/fx_more_p1_slide.ogg loop"));
    EXPECT_EQ(node("background/textPlaceHolder").children().size(), 1u);
    const drive::Picture before = picture();

    play("mark; swipe 768 860 1400 860 0.2; wait 1");
    EXPECT_THAT(trace, Lacks("page"));
    EXPECT_GT(painting().x, 1100);
    EXPECT_NEAR(painting().y, 860, 30);
    EXPECT_GT(difference(before, picture()), 0.05);

    // Hurled far past the right edge, it stops at the wall beyond the screen, 0.45 of its size out.
    play("down 1300 860; move 1500 860; move 2400 860; wait 2; up; wait 1");
    // The wall stands at 1536 + 342 = 1878. The picture's right edge is its centre plus 380, half
    // of 760, and must come to rest between 1818 and 1884.
    const float wallX = 1536 + 0.45f * 760;
    EXPECT_LT(painting().x + 380, wallX + 6);
    EXPECT_GT(painting().x + 380, wallX - 60);
}

TEST_F(DragPage, PausedPhysicsHoldsTheHurledPictureWhereItIs) {
    play("swipe 768 860 1400 860 0.2");
    QORUtilities::pausePhysicsChildren(true);
    const Vec2 held = painting();
    play("wait 1");
    EXPECT_EQ(painting(), held);
    QORUtilities::pausePhysicsChildren(false);
    play("wait 0.5");
    // Moving on after the pause proves that the picture was held in mid-flight and had not simply
    // come to rest.
    EXPECT_NE(painting(), held);
}

TEST_F(DragPage, LiftingEitherOfTwoFingersOnThePictureAllowsSwipingAgain) {
    // Finger 2 is still down when the swipe below begins.
    play("mark; down 700 860 1; down 840 860 2; move 600 860 1; wait 0.2; up 1");
    play("swipe 1400 1500 200 1500 0.2; await page");
    EXPECT_THAT(trace, Has("page"));
    play("await rest");
    EXPECT_THAT(trace, Has("log Destructor")) << "the page let its box go";
}

TEST(DragPageTuning, AMassOrJointFactorThatIsNoNumberKeepsItsDefault) {
    struct Case {
        const char* massAndJoint;
        const char* drag;
        QORDragPage::Tuning expected;
    };
    // A lone number serves for both values of its pair: "20000" gives mass and joint factor 20000,
    // and "4" gives both dampings 4. Words, zero and negative numbers leave the defaults, as in
    // the "heavy" and "-5 0" rows.
    const Case cases[] = {
        {"20000 500", "2 3", {20000, 500, 2, 3}},  {"20000", "4", {20000, 20000, 4, 4}},
        {"", nullptr, {50000, 1000000, 7, 7}},     {"heavy", nullptr, {50000, 1000000, 7, 7}},
        {"-5 0", nullptr, {50000, 1000000, 7, 7}}, {nullptr, nullptr, {50000, 1000000, 7, 7}},
    };
    for (const Case& test : cases) {
        const Ref<Node> image = makeRef<Node>();
        // A null text adds no child at all, so that row tests a setting that is absent, not one
        // that cannot be read.
        for (const auto& [name, text] :
             {std::pair{"mass_and_joint", test.massAndJoint}, {"linear_angular_drag", test.drag}})
            if (text) {
                Node* setting = create<Node>();
                setting->setName(name);
                setting->addComponent(makeRef<ExtensionData>(text));
                image->addChild(setting);
            }
        const QORDragPage::Tuning tuning = QORDragPage::tuningOf(*image);
        // A std::string must not be built from a null pointer, hence the substitute label.
        const std::string label = test.massAndJoint ? test.massAndJoint : "(none)";
        EXPECT_EQ(tuning.mass, test.expected.mass) << label;
        EXPECT_EQ(tuning.jointFactor, test.expected.jointFactor) << label;
        EXPECT_EQ(tuning.linearDamping, test.expected.linearDamping) << label;
        EXPECT_EQ(tuning.angularDamping, test.expected.angularDamping) << label;
    }
}
