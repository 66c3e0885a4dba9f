#pragma once

#include "files/Value.h"
#include "physics/PhysicsBody.h"

#include <unordered_map>

/// One polygon of a fixture, in body points.
struct Polygon {
    std::vector<engine::Vec2> vertices;
};

/// One fixture of a body: its polygons, or a circle.
struct FixtureData {
    enum class Type { Polygon, Circle };

    Type fixtureType = Type::Polygon;
    engine::PhysicsMaterial material;
    int tag = 0;
    engine::CollisionFilter filter;
    engine::Vec2 center;
    float radius = 0;
    std::vector<Polygon> polygons;
};

struct BodyDef {
    /// For a sprite that carries the body, as a fraction of its size.
    engine::Vec2 anchorPoint;
    std::vector<FixtureData> fixtures;
    bool isDynamic = false;
    bool affectedByGravity = false;
    bool allowsRotation = false;
    float linearDamping = 0;
    float angularDamping = 0;
    float velocityLimit = 0;
    float angularVelocityLimit = 0;
};

/// Body definitions by name, read from the property lists of a physics editor (metadata format 1).
class PhysicsShapeCache {
public:
    static PhysicsShapeCache* getInstance();

    /// Coordinates and radii are divided by the scale. A malformed file is read as far as it is well formed: the
    /// bodies before the fault stay, and the result is false.
    bool addShapesWithFile(std::string_view path, float scale = 1);
    bool removeShapesWithFile(std::string_view path);
    bool removeAllShapes();

    /// A name with an ending ("crate.png") also finds the definition without it.
    const BodyDef* getBodyDef(std::string_view name) const;

    /// A new body, attached to nothing; null for an unknown name.
    engine::Ref<engine::PhysicsBody> createBodyWithName(std::string_view name) const;
    /// Also sets the sprite's anchor. False, and the sprite unchanged, for an unknown name.
    bool setBodyOnSprite(std::string_view name, engine::Node* sprite) const;

    // The steps of building and forgetting a body.
    static void setBodyProperties(engine::PhysicsBody& body, const BodyDef& definition);
    static void setShapeProperties(engine::PhysicsShape& shape, const FixtureData& fixture);
    static void safeDeleteBodyDef(BodyDef& definition);

private:
    static std::optional<engine::Dictionary> bodiesOf(std::string_view path, std::string_view operation);

    std::unordered_map<std::string, BodyDef> definitions;
};
