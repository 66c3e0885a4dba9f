#pragma once

#include "Core/QORReader.h"
#include "Core/QORTextPage.h"

/// A page built around scratch widgets. It shows no text, and claims every touch without acting on it; the touches
/// still reach its widgets and the page controls.
class QORSketchbook : public QORTextPage {
public:
    bool init() override;
    void onEnter() override;

    virtual bool onTouchBegan(engine::Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(engine::Touch& /*touch*/) {}
    virtual void onTouchEnded(engine::Touch& /*touch*/) {}
};

using QORSketchbookReader = QORReader<QORSketchbook>;
