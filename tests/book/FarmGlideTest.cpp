/*
 * Checks story page 78, where the first turn glides the scenery sideways and fades the dialog in,
 * and a back turn undoes both. Returning from page 79 must find the glide already done.
 */
#include "Widgets/QORParallax2.h"
#include "support/Book.h"

class FarmGlide : public Book {
protected:
    // Reads the layer inside the widget, because that is what the glide moves.
    static float x(std::string_view widget) { return node<QORParallax2>(widget).layerNode->position().x; }
};

TEST_F(FarmGlide, TheFirstTurnGlidesOnAndGivesTheTextToTheDialogAndABackTurnReturns) {
    openStory(78);
    play("mark; press rightButton; wait 3.6");
    EXPECT_THAT(trace, Lacks("page"));
    EXPECT_THAT(trace, HasAt("param Pgs 78.1", 0));
    EXPECT_FLOAT_EQ(x("parallaxContainer"), -770);
    EXPECT_FLOAT_EQ(x("parallaxContainer2"), -770);
    EXPECT_EQ(int{node("dialogPH").opacity()}, 255);

    play("mark; press leftButton; wait 3.6");
    EXPECT_THAT(trace, Lacks("page"));
    EXPECT_THAT(trace, HasAt("param Pgs 78.1", 0));
    EXPECT_FLOAT_EQ(x("parallaxContainer"), 0);
    EXPECT_EQ(int{node("dialogPH").opacity()}, 0);
}

TEST_F(FarmGlide, ComingBackFromTheNextPageFindsItAtTheFarEnd) {
    openStory(78, phone);
    // The second turn leaves the page, so the glide must be over after 3.1 s.
    play("press rightButton; wait 3.1; press rightButton; await page; await rest; press leftButton; await page; "
         "await rest");
    EXPECT_EQ(pageClass(), "greyfallow_p78");
    // A phone glides farther than the 770 of the tablet test.
    EXPECT_FLOAT_EQ(x("parallaxContainer"), -970);
    EXPECT_EQ(int{node("dialogPH").opacity()}, 255);
    play("mark; press rightButton; await page");
    EXPECT_THAT(trace, Has("page greyfallow_p79"));
}
