#pragma once

#include "Pages/BookPage.h"
#include "Widgets/QORBlob.h"
#include "scene/Screen.h"

/// An ink blot to rub away. So that the reader sees what rubbing does, the page opens three blobs by itself
/// 13 s in, whether or not the reader has started.
class greyfallow_p40 : public BookPage {
public:
    greyfallow_p40() { registerReaders<QORBlobReader>(); }

    void onEnter() override {
        BookPage::onEnter();
        engine::Node* container = find("container");
        QORBlob* scratch = container ? container->find<QORBlob>("scratch") : nullptr;
        run(engine::sequence(engine::delay(13s), hint(scratch, 0), engine::delay(0.24s), hint(scratch, 1),
                             engine::delay(0.24s), hint(scratch, 2)));
    }

    void turnForwardPage() override { fadeTurn(4s); }

private:
    struct HintPoint {
        float tabletX, phoneX, y;
    };
    static constexpr std::array<HintPoint, 3> hints{
        {{0.50f, 0.60f, 0.35f}, {0.54f, 0.64f, 0.42f}, {0.58f, 0.68f, 0.49f}}};

    // The device class and the screen are read when the blob opens, not when the hint is planned.
    static engine::Step hint(QORBlob* scratch, int index) {
        return engine::call([scratch, index] {
            if (!scratch)
                return;
            const HintPoint& point = hints[index];
            const engine::Size screen = engine::visibleSize();
            scratch->simulateTouch(
                {screen.width * (isTablet() ? point.tabletX : point.phoneX), screen.height * point.y});
        });
    }
};

using greyfallow_p40Reader = QORReader<greyfallow_p40>;
