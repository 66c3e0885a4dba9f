/*
 * Keeps six scene nodes attached to points on an animated view. onEnter finds the view and fills
 * in the node of each table entry, and update then places all of them again every frame. The table
 * pairs a node name with the getter for its bone, so the placing loop needs no case for each node.
 */
#pragma once

#include "Pages/BoneFollower.h"
#include "Pages/BookPage.h"
#include "Views/p42/View_greyfallow_P42_farm_september.h"

/// The farm in September. Its emitters and the chimney smoke ride on the farm's bones while it swings.
class greyfallow_p42 : public BookPage {
public:
    greyfallow_p42() { registerReaders<View_greyfallow_P42_farm_septemberReader>(); }

    bool init() override {
        if (!BookPage::init())
            return false;
        sound = loadSound("fx_greyfallow_p42_wenna");
        return true;
    }

    void onEnter() override {
        BookPage::onEnter();
        if (engine::Node* background = find("background")) {
            farm = background->find<View_greyfallow_P42_farm_september>("farm");
            for (Follower& follower : followers)
                follower.node = background->find(follower.name);
        }
        // The smoke keeps its scene place until the first frame.
        placeFollowers(followers.size() - 1);
        playSoundAfter(sound, 3s);
    }

    void update(float dt) override {
        BookPage::update(dt);
        placeFollowers(followers.size());
    }

private:
    using Getter = engine::Vec2 (View_greyfallow_P42_farm_september::*)() const;
    // node stays null when the background or the named child is missing.
    struct Follower {
        std::string_view name;
        Getter bonePoint;
        engine::Node* node = nullptr;
    };

    // Places the first count entries of the table. onEnter passes 5, which covers indexes 0 to 4
    // and leaves out the smoke at index 5; update passes 6.
    void placeFollowers(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            placeOnBone(followers[i].node, farm, followers[i].bonePoint);
    }

    View_greyfallow_P42_farm_september* farm = nullptr;
    // The smoke must stay last, because onEnter leaves out the last entry, whichever it is.
    std::array<Follower, 6> followers{{{"alienplant", &View_greyfallow_P42_farm_september::getAlienplantPos},
                                       {"gray_tubes", &View_greyfallow_P42_farm_september::getGraytubesPos},
                                       {"jellyfish", &View_greyfallow_P42_farm_september::getJellyfishPos},
                                       {"liana", &View_greyfallow_P42_farm_september::getLianaPos},
                                       {"tentacleplant", &View_greyfallow_P42_farm_september::getTentaclePos},
                                       {"smoke", &View_greyfallow_P42_farm_september::getSmokeBone}}};
    FMOD::OwnedSound sound;
};

using greyfallow_p42Reader = QORReader<greyfallow_p42>;
