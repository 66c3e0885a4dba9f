#include "Core/QORManager.h"
#include "support/Book.h"

TEST_F(Book, TheIntroHandsOverToTheSavedPageAndItsMusic) {
    start({.chapter = storyChapter, .page = 3});
    play("wait 1");
    EXPECT_THAT(trace, Has("animation spine_intro_p1 0 start once"));
    EXPECT_THAT(trace, Lacks("page"));

    play("await rest");
    EXPECT_THAT(trace, HasInOrder("param track 2", "param * 3", "page * 2 3", "transition fade 1.5"));
}

TEST_F(Book, OnlyAPageTurnSoundsAndAnExtraSceneLeavesTheMusic) {
    open({.device = phone, .chapter = storyChapter, .page = 3});
    play("swipe 600 500 40 500 0.2; await page; await rest");
    EXPECT_THAT(trace, HasInOrder("param track 2", "sound *FX_turnPageForward.mp3 once", "page * 2 4"));

    mark();
    QORManager& manager = *QORManager::sharedQORManager();
    manager.setFadeTransition(true);
    manager.loadExtraScene("3", TurnDirection::Back);
    play("await page");
    EXPECT_THAT(trace, Has("transition fade 2.4"));
    EXPECT_THAT(trace, Lacks("sound"));
    EXPECT_THAT(trace, Lacks("param"));
}
