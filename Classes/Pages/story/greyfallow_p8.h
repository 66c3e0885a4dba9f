#pragma once

#include "Pages/BookPage.h"
#include "Views/p8/View_greyfallow_P8_meteor.h"
#include "Views/stars_view.h"

/// A starry night. The first forward turn stages the meteor's fall; from its start, the next one fades on.
class greyfallow_p8 : public BookPage {
public:
    greyfallow_p8() { registerReaders<stars_viewReader, View_greyfallow_P8_meteorReader>(); }

    void onEnter() override;
    void turnForwardPage() override;

    void initializeStars();
    void passPage();

private:
    Node* sky = nullptr;
    bool passing = false;
    TurnGate leaving;
    std::vector<stars_view*> starFields;
    View_greyfallow_P8_meteor* meteor = nullptr;
    engine::ParticleSystem* sparks = nullptr;
};

using greyfallow_p8Reader = QORReader<greyfallow_p8>;
