/*
 * Builds five lists of steps from a skeleton view, four pictures and the particle systems found
 * among the view's children. The particles are switched by visibility, not faded like the rest.
 */
#pragma once

#include "Pages/MakingOfPage.h"
#include "Views/p67/View_greyfallow_P67_well.h"

/// How the well was built: pencil, ink, the boys' skeleton, and last the water that drips from it.
class extras_p6 : public MakingOfPage {
public:
    extras_p6() : MakingOfPage({.rubbing = {.keepsText = false}}) { registerReaders<View_greyfallow_P67_wellReader>(); }

    void onEnter() override {
        MakingOfPage::onEnter();
        auto* view = inFrame<View_greyfallow_P67_well>("mascara/well_sketchbook");
        // Emptied first, so that a second entry to the page does not list the same drops twice.
        drops.clear();
        for (engine::Node* child : view->children())
            if (auto* drop = dynamic_cast<engine::ParticleSystem*>(child)) {
                // Hidden at once, before any step has run; the fifth entry is the one that shows
                // them.
                drop->setVisible(false);
                drops.push_back(drop);
            }
        // The step captures `this` and reads `drops` when it runs, not when it is built.
        const auto dropsShown = [this](bool shown) {
            return [this, shown] {
                for (engine::ParticleSystem* drop : drops)
                    drop->setVisible(shown);
            };
        };
        engine::Node* pencil = inFrame("imagen2");
        engine::Node* ink = inFrame("imagen3");
        engine::Node* colour = inFrame("imagen4");
        engine::Node* water = inFrame("imagen5");
        states = {
            {dropsShown(false), out(pencil, 1.5s), out(ink, 1.5s), out(colour, 1.5s), out(water, 1.5s),
             out(view, 1s, Running::Kept), bones(view, false)},
            {in(pencil, 1s), bones(view, false)},
            {in(ink, 1s), bones(view, false)},
            {in(view, 1.5s), in(colour, 1.4s), bones(view, true)},
            {dropsShown(true), in(water, 1.4s), bones(view, false)},
        };
    }

private:
    // Plain pointers to children of the view, which this page does not delete: they hold only
    // while those children exist.
    std::vector<engine::ParticleSystem*> drops;
};

using extras_p6Reader = QORReader<extras_p6>;
