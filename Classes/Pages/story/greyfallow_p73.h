/*
 * Drives the page through four flags: tapReady and passReady let each animation start once, while
 * passArmed and mayTurn open the next step in turnForwardPage. onEnter collects nodes from the
 * parallax widget, stops their particles and only then builds the layers; later lookups by name go
 * through layer(). Control passes from animateTap, by a two-second timer, to animatePassPage, and
 * from there, by the darken view's callback, to darkened(), which lets the page be left.
 */
#pragma once

#include "Pages/BookPage.h"
#include "Views/p73/View_greyfallow_P73_branches.h"
#include "Views/p73/View_greyfallow_P73_clouds.h"
#include "Views/p73/View_greyfallow_P73_darken.h"
#include "Views/p73/View_greyfallow_P73_tree.h"
#include "Widgets/QORParallax2.h"
#include "Widgets/QORSpineCrepitar.h"

/// The wood in three stages: a touch or a turn stirs the trees; a turn after that brings the dark; once it has
/// fallen the trees light up, and only then does a turn leave the page.
class greyfallow_p73 : public BookPage {
public:
    greyfallow_p73() {
        registerReaders<View_greyfallow_P73_treeReader, View_greyfallow_P73_branchesReader,
                        View_greyfallow_P73_cloudsReader, View_greyfallow_P73_darkenReader, QORParallax2Reader,
                        QORSpineCrepitarReader>();
    }

    void onEnter() override {
        using engine::ParticleSystem;
        BookPage::onEnter();
        cue("iphoneP73", 0);
        wood = require<QORParallax2>("parallaxContainer");
        wood->require<ParticleSystem>("generalParticles")->stop();
        wood->require<ParticleSystem>("necrodance")->stop();
        // Emptied first, as crackles is below, so that another onEnter does not add the same
        // systems a second time.
        sideParticles.clear();
        for (std::string_view name : sideParticleNames) {
            ParticleSystem* system = wood->require<ParticleSystem>(name);
            system->stop();
            // Endless, so that once darkened() restarts them they do not run out by themselves.
            system->setDuration(ParticleSystem::endless);
            sideParticles.push_back(engine::Ref<ParticleSystem>(system));
        }
        crackles.clear();
        for (int i = 0; i < 4; ++i) {
            auto* crackle = wood->require<QORSpineCrepitar>(fmt::format("crepitar_{}", i));
            crackle->setSkin(QORSpineCrepitar::SkinCrepitar::Blue);
            crackle->setAnimation(QORSpineCrepitar::AnimationCrepitar::Blur);
            crackles.push_back(crackle);
        }
        // Both text holders are looked up here while they still hang under the widget itself;
        // after initWithRatios they are reached through layer().
        moveTextInto(wood->require("textPH1"));
        loadDialogWithIndex(1, wood->require("textPH2"), false);
        // Builds 22 ratios by position: the single {0, 0} here, then runs of 2, 1, 4, 2, 2, 1, 1,
        // 4 and 4. add only appends, so changing one count shifts every ratio after it.
        std::vector<engine::Vec2> ratios{{0, 0}};
        const auto add = [&ratios](int count, engine::Vec2 ratio) { ratios.insert(ratios.end(), count, ratio); };
        add(2, {0.6f, 0.6f});
        add(1, {0.8f, 0.8f});
        add(4, {0.9f, 0.9f});
        add(2, {0, 0});
        add(2, {1.4f, 1.4f});
        add(1, {1.4f, 1.3f});
        add(1, {1.4f, 1.4f});
        add(4, {1.6f, 1.6f});
        add(4, {0, 0});
        wood->initWithRatios(ratios, {.maxRight = 50,
                                      .maxLeft = -50,
                                      .maxTop = 50,
                                      .maxBottom = -50,
                                      .sensitivity = isTablet() ? 0.04f : 0.1f,
                                      .deadZone = 0.15f,
                                      .useFinger = true});
        wood->setMultiplierXDevice(-15);
        wood->setMultiplierYDevice(15);
    }

    void onTouchEnded(engine::Touch&) override { animateTap(); }

    // A turn within two seconds of the tap, or while the dark is still falling, does nothing: the
    // method it reaches finds its ready flag already spent.
    void turnForwardPage() override {
        if (!passArmed)
            animateTap();
        else if (!mayTurn)
            animatePassPage();
        else
            BookPage::turnForwardPage();
    }

    void animateTap() {
        // Reads and clears the flag in one step, so touches and turns may both call this and only
        // the first gets through. The flag is not set again, so the stage plays once per page
        // object.
        if (!std::exchange(tapReady, false))
            return;
        for (std::string_view name : treeNames)
            layer<View_greyfallow_P73_tree>(name)->animateTap();
        layer<View_greyfallow_P73_branches>("branches")->animateTap();
        run(engine::after(2s, [this] { passArmed = true; }));
    }

    void animatePassPage() {
        if (!std::exchange(passReady, false))
            return;
        cue("Pgs", 73.1f);
        // The end of this stage comes from the view's callback, not from a fixed time, so mayTurn
        // stays false until the view reports back.
        layer<View_greyfallow_P73_darken>("darken")->animateForward([this] { darkened(); });
        layer<View_greyfallow_P73_clouds>("clouds")->animateForward();
        crossFade(layer<Node>("textPH1"), layer<Node>("textPH2"), 2s, 7s, 5s);
        cue("p73_tap", 1);
    }

    void onExit() override {
        // Takes back the 1 that animatePassPage sets, so that the value does not outlast the page;
        // it is sent even if that stage was never reached.
        cue("p73_tap", 0);
        BookPage::onExit();
    }

private:
    static constexpr std::array<std::string_view, 5> treeNames{
        "spine_grevel_p73_tree_right_small", "spine_grevel_p73_tree_right_big", "spine_grevel_p73_tree_left_big",
        "spine_grevel_p73_tree_left_up", "spine_grevel_p73_tree_left_small"};
    static constexpr std::array<std::string_view, 5> sideParticleNames{
        "particle_left_small", "particle_left_big", "particle_right_small", "particle_left_up", "particle_right_big"};

    // After the layers are made, the scene's nodes live in the widget's layer node.
    template <class T>
    T* layer(std::string_view name) {
        return wood->layerNode->require<T>(name);
    }

    void darkened() {
        layer<engine::ParticleSystem>("generalParticles")->restart();
        for (std::string_view name : treeNames)
            layer<View_greyfallow_P73_tree>(name)->animateStart2Darken();
        mayTurn = true;
        layer<engine::ParticleSystem>("necrodance")->restart();
        // Restarted through the references stored in onEnter, so they need no second lookup by
        // name.
        for (const engine::Ref<engine::ParticleSystem>& system : sideParticles)
            system->restart();
    }

    QORParallax2* wood = nullptr;
    std::vector<engine::Ref<engine::ParticleSystem>> sideParticles;
    std::vector<QORSpineCrepitar*> crackles;
    bool tapReady = true;
    bool passReady = true;
    bool passArmed = false;
    bool mayTurn = false;
};

using greyfallow_p73Reader = QORReader<greyfallow_p73>;
