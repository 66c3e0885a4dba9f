/*
 * Gives physics tests a running scene with its own world, and the means to write body files for
 * the shape cache. The helpers build on each other: `square` and `circle` extend `fixture`, `body`
 * wraps a list of them with the body's settings, and `writeBodies` adds the format header and
 * writes the file. A test then loads that file by the same path.
 */
#pragma once

#include "files/PropertyList.h"
#include "physics/PhysicsWorld.h"
#include "support/Stage.h"

/// A stage whose scene has a physics world without gravity, and body files written on demand.
class PhysicsStage : public Stage {
protected:
    PhysicsStage() {
        physics = engine::create<engine::PhysicsScene>();
        // Without gravity, bodies stay where a test puts them until something pulls or pushes
        // them.
        physics->world().setGravity({});
        engine::Director::instance().replaceScene(physics);
        // A step of no length gives the director a turn with the new scene before the test begins,
        // without any time passing.
        engine::Director::instance().step(0);
        scene = physics;
    }

    engine::PhysicsWorld& world() { return physics->world(); }

    /// A body dictionary: dynamic, without gravity or limits, with the given fixtures.
    static engine::Value body(engine::Array fixtures, bool gravity = false) {
        return engine::Dictionary{
            {"anchorpoint", "{0.5,0.5}"},     {"fixtures", std::move(fixtures)}, {"is_dynamic", true},
            {"affected_by_gravity", gravity}, {"allows_rotation", true},         {"linear_damping", 0.0},
            {"angular_damping", 0.0},         {"velocity_limit", 100000.0},      {"angular_velocity_limit", 100000.0}};
    }
    // Holds the keys that all kinds of fixture share. The caller adds the entry for its kind,
    // "polygons" or "circle". Tests also use it bare with an unknown type, or with a key erased,
    // to get files the cache must refuse.
    static engine::Dictionary fixture(std::string_view type) {
        return {{"density", 1.0},      {"restitution", 0.0}, {"friction", 0.5},     {"tag", 3},
                {"group", 0},          {"category_mask", 1}, {"collision_mask", 1}, {"contact_test_mask", 1},
                {"fixture_type", type}};
    }
    // `half` is half a side, so square(10) is 20 wide, with corners counter-clockwise from (-10,
    // -10). Points are written as text such as "{10,-10}", which is what the tripled braces are
    // for. The arrays are nested because one fixture can hold several polygons.
    static engine::Value square(float half) {
        engine::Dictionary polygon = fixture("POLYGON");
        polygon["polygons"] =
            engine::Array{engine::Array{fmt::format("{{{},{}}}", -half, -half), fmt::format("{{{},{}}}", half, -half),
                                        fmt::format("{{{},{}}}", half, half), fmt::format("{{{},{}}}", -half, half)}};
        return polygon;
    }
    static engine::Value circle(float radius, engine::Vec2 at = {}) {
        engine::Dictionary shape = fixture("CIRCLE");
        shape["circle"] =
            engine::Dictionary{{"radius", double(radius)}, {"position", fmt::format("{{{},{}}}", at.x, at.y)}};
        return shape;
    }
    // Format 1 is the one the cache accepts; another value makes a file for the refusal tests.
    void writeBodies(const std::string& path, engine::Dictionary bodies, int format = 1) const {
        writeAsset(path, engine::formatPropertyList(engine::Dictionary{
                             {"metadata", engine::Dictionary{{"format", format}}}, {"bodies", std::move(bodies)}}));
    }

    // The same object as `scene`, kept under its own type to reach the world.
    engine::PhysicsScene* physics = nullptr;
};
