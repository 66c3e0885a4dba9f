#pragma once

#include "Pages/KnockPage.h"

/// The door of the house; when it opens, what is said inside appears in the reader's language.
class greyfallow_p6 : public KnockPage {
public:
    greyfallow_p6() : KnockPage({.by = {0, 200}, .time = 3s}) {}

    void onEnter() override {
        KnockPage::onEnter();
        dialogNode = placeDialog("dialog_" + language(), 1, true);
    }

private:
    void onDoorOpened() override { revealDialog(dialogNode, 0s, 2s); }

    Node* dialogNode = nullptr;
};

using greyfallow_p6Reader = QORReader<greyfallow_p6>;
