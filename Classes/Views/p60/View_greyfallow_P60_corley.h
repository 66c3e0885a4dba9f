#pragma once

#include "Views/ElementView.h"

/// Corley, lit by the page's flickering light. He starts slow and comes to full speed with the fright of his
/// shadow act; the page's scare makes him act once more and, when that ends, lets the page go on.
class View_greyfallow_P60_corley : public ElementView {
public:
    void onEnter() override;

    void setShadowListener(std::function<void()> listener) { shadowListener.set(std::move(listener)); }
    void setLightBrightness(float brightness);
    void animate();

private:
    void setupLight();

    PageCallback shadowListener;
    float lightFactor = 1;
    FMOD::OwnedSound fright;
};

using View_greyfallow_P60_corleyReader = QORReader<View_greyfallow_P60_corley>;
