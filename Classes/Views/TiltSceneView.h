#pragma once

#include "Views/BoneParallaxView.h"
#include "Views/HitZones.h"

/// A skeleton scene that swings with the device, whose plants and creatures answer taps on their zones. The classes of
/// this family differ in their rows.
class TiltSceneView : public BoneParallaxView {
public:
    bool init() override;
    void onEnter() override;

protected:
    struct Loop {
        int track;
        std::string_view animation;
    };
    /// "start_null" loops on the track, until "move_null" takes over once after the delay.
    struct Opening {
        int track;
        engine::Seconds delay;
    };
    struct Scene {
        /// "{}" in it stands for the node's name.
        std::string_view skeleton;
        std::vector<Loop> loops;
        /// Asked on each entry, as some scenes take their bounds from their page.
        BoneParallax (*parallax)();
        std::optional<Opening> opening = {};
        /// Between each zone's tap and rest, both ways.
        std::optional<engine::Seconds> zoneMixes = {};
        /// Poses the bones at once, for a page that reads them before the first frame.
        bool posedAtOnce = false;
    };

    explicit TiltSceneView(Scene row, std::initializer_list<HitZones::Zone> zoneRows = {})
        : scene(std::move(row)), zones(zoneRows) {}

    bool onTouchBegan(engine::Touch& touch) override;

    /// What a view of the family adds once its scene stands, before its parallax is built.
    virtual void setUpScene() {}

    const Scene scene;
    HitZones zones;
};
