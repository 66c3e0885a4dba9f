#pragma once

#include "Views/ElementView.h"

/// One layer of the book's title ("title", "backg_color" or "color"), each with a skeleton of its own.
class View_greyfallow_P1_title : public ElementView {
public:
    void onEnter() override;

    /// Reveals the layer; `done`, when given, runs as the reveal ends.
    void showTitle(std::function<void()> done);
};

using View_greyfallow_P1_titleReader = QORReader<View_greyfallow_P1_title>;
