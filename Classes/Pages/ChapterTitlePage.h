#pragma once

#include "Pages/BookPage.h"

/// Opens a chapter: no narration, a slow zoom out behind the title, and a fade to the next page of its own accord.
class ChapterTitlePage : public BookPage {
public:
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;
    void turnForwardPage() override { fadeTurn(6s); }

protected:
    struct Title {
        float number; ///< Its tablet page, which is the music's cue on phones too.
        bool cuesOnEntry = true;
    };

    explicit ChapterTitlePage(Title values);

private:
    const Title title;
};
