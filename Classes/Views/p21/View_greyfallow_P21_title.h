#pragma once

#include "Views/ElementView.h"

/// The title of whichever chapter its page opens, in the reader's language. It waits for the page turn to end.
class View_greyfallow_P21_title : public ElementView {
public:
    void onEnter() override;
    void onEnterTransitionFinished() override;

private:
    int page = 0;
};

using View_greyfallow_P21_titleReader = QORReader<View_greyfallow_P21_title>;
