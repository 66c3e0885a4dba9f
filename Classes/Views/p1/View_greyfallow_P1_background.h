#pragma once

#include "Views/ElementView.h"

/// The title page's backdrop: one animation a step of the intro. Each step calls the page back once, when it is over;
/// the title step does so at its event "title", so that the title comes in while the water still moves.
class View_greyfallow_P1_background : public ElementView {
public:
    using Callback = std::function<void()>;

    void onEnter() override;

    /// Step 0 plays nothing and only waits.
    void setPageForward(Callback done, int step);
    /// Undoes forward step `step` - 1.
    void setPageBackward(Callback done, int step);
    /// The pose the forward steps leave, for a reader who comes back from the next page.
    void setPageGoingRight(Callback done);

private:
    void wait(Callback done, engine::Seconds time);
};

using View_greyfallow_P1_backgroundReader = QORReader<View_greyfallow_P1_background>;
