/*
 * Reads physics body definitions from property lists into a cache keyed by name, and builds bodies
 * from them on request. A file is checked for its format, then each body and its fixtures are
 * parsed, with shape lengths divided by the scale. Creating a body looks up the definition, makes
 * one shape for each circle or polygon, and copies the motion settings over. Files must be added
 * before their bodies can be found, and every request builds a new body from the shared
 * definition.
 */
#include "Physics/PhysicsShapeCache.h"

#include "Utils/QORNumbers.h"
#include "base/Log.h"
#include "files/PropertyList.h"
#include "scene/Node.h"

using namespace engine;

namespace {

/// "{12.5,-3}"
Vec2 pointOf(const Value& value) {
    const std::string whole = value.asString();
    std::string_view text = whole;
    // Without a brace, find gives npos, and adding 1 wraps to 0, so nothing is cut off.
    text.remove_prefix(std::min(text.find('{') + 1, text.size()));
    const auto comma = text.find(',');
    // Text without a comma gives the zero point instead of an error.
    if (comma == text.npos)
        return {};
    return {QORNumbers::decimal(text.substr(0, comma)), QORNumbers::decimal(text.substr(comma + 1))};
}

bool hasAll(const Value& dictionary, std::initializer_list<std::string_view> keys) {
    // The type is tested first, so keys are looked up only in a dictionary.
    return dictionary.is<Dictionary>() && std::ranges::all_of(keys, [&](auto key) { return dictionary.contains(key); });
}

// Returns false when a key is missing or the type is not one of the two handled; the fixture may
// be partly filled by then.
bool readFixture(const Value& source, float scale, FixtureData& fixture) {
    if (!hasAll(source, {"density", "restitution", "friction", "tag", "group", "category_mask", "collision_mask",
                         "contact_test_mask", "fixture_type"}))
        return false;
    fixture.material = {.density = source["density"].asFloat(),
                        .restitution = source["restitution"].asFloat(),
                        .friction = source["friction"].asFloat()};
    fixture.tag = source["tag"].asInt();
    fixture.filter = {.category = source["category_mask"].asInt(),
                      .collision = source["collision_mask"].asInt(),
                      .contactTest = source["contact_test_mask"].asInt(),
                      .group = source["group"].asInt()};

    const std::string type = source["fixture_type"].asString();
    // A polygon fixture without its polygons falls through to the final false.
    if (type == "POLYGON" && source.contains("polygons")) {
        fixture.fixtureType = FixtureData::Type::Polygon;
        for (const Value& polygon : source["polygons"].asArray()) {
            Polygon& added = fixture.polygons.emplace_back();
            for (const Value& point : polygon.asArray())
                added.vertices.push_back(pointOf(point) / scale);
        }
        return true;
    }
    if (type == "CIRCLE" && hasAll(source["circle"], {"radius", "position"})) {
        fixture.fixtureType = FixtureData::Type::Circle;
        // Radius and centre shrink by the same factor, so the circle keeps its place relative to
        // polygons of the same body.
        fixture.radius = source["circle"]["radius"].asFloat() / scale;
        fixture.center = pointOf(source["circle"]["position"]) / scale;
        return true;
    }
    return false;
}

// The scale reaches only the fixtures; the anchor point, damping and velocity limits are taken as
// written.
bool readBody(const Value& source, float scale, BodyDef& body) {
    if (!hasAll(source, {"anchorpoint", "fixtures", "is_dynamic", "affected_by_gravity", "allows_rotation",
                         "linear_damping", "angular_damping", "velocity_limit", "angular_velocity_limit"}))
        return false;
    body.anchorPoint = pointOf(source["anchorpoint"]);
    body.isDynamic = source["is_dynamic"].asBool();
    body.affectedByGravity = source["affected_by_gravity"].asBool();
    body.allowsRotation = source["allows_rotation"].asBool();
    body.linearDamping = source["linear_damping"].asFloat();
    body.angularDamping = source["angular_damping"].asFloat();
    body.velocityLimit = source["velocity_limit"].asFloat();
    body.angularVelocityLimit = source["angular_velocity_limit"].asFloat();
    // Each fixture is filled in place at the end of the list, and the first bad one ends the
    // reading.
    for (const Value& fixture : source["fixtures"].asArray())
        if (!readFixture(fixture, scale, body.fixtures.emplace_back()))
            return false;
    return true;
}

// A fixture with three polygons gives three shapes, all with that fixture's material, filter and
// tag.
std::vector<PhysicsShape> shapesOf(const BodyDef& definition) {
    std::vector<PhysicsShape> shapes;
    for (const FixtureData& fixture : definition.fixtures) {
        const auto add = [&](PhysicsShape shape) {
            PhysicsShapeCache::setShapeProperties(shape, fixture);
            shapes.push_back(std::move(shape));
        };
        if (fixture.fixtureType == FixtureData::Type::Circle)
            add(PhysicsShape::circle(fixture.radius, fixture.material, fixture.center));
        else
            for (const Polygon& polygon : fixture.polygons)
                add(PhysicsShape::polygon(polygon.vertices, fixture.material, fixture.center));
    }
    return shapes;
}

} // namespace

PhysicsShapeCache* PhysicsShapeCache::getInstance() {
    static PhysicsShapeCache cache;
    return &cache;
}

// Gives the file's bodies by name, or nothing when the file is empty or its format is not 1. The
// operation serves only to tell the log which caller failed.
std::optional<Dictionary> PhysicsShapeCache::bodiesOf(std::string_view path, std::string_view operation) {
    const Value file = readPropertyList(path);
    // An empty result ends here without a log line, unlike a wrong format.
    if (file.asDictionary().empty())
        return std::nullopt;
    if (file["metadata"]["format"].asInt() != 1 || !file["bodies"].is<Dictionary>()) {
        log("{}: format not supported! ({})", operation, path);
        return std::nullopt;
    }
    return file["bodies"].asDictionary();
}

bool PhysicsShapeCache::addShapesWithFile(std::string_view path, float scale) {
    const auto bodies = bodiesOf(path, "addShapesWithFile");
    if (!bodies)
        return false;
    // The scale is a divisor, so zero or a negative value is replaced by 1.
    if (scale <= 0)
        scale = 1;
    for (const auto& [name, source] : *bodies) {
        // A name already known is reset first; otherwise the new fixtures would be appended to the
        // old ones.
        BodyDef& definition = definitions[name] = {};
        if (!readBody(source, scale, definition)) {
            log("Malformed physics body \"{}\" in {}", name, path);
            // Loading stops at the first malformed body, while those read before it stay in the
            // cache.
            return false;
        }
    }
    return true;
}

// Reads the file again just for its body names, and drops the definitions under them, whichever
// file they were loaded from. Names not in the cache are skipped.
bool PhysicsShapeCache::removeShapesWithFile(std::string_view path) {
    const auto bodies = bodiesOf(path, "removeShapesWithFile");
    if (!bodies)
        return false;
    for (const auto& entry : *bodies)
        if (const auto found = definitions.find(entry.first); found != definitions.end()) {
            safeDeleteBodyDef(found->second);
            definitions.erase(found);
        }
    return true;
}

bool PhysicsShapeCache::removeAllShapes() {
    log(" PEShapeCache removeAllbodys");
    definitions.clear();
    return true;
}

// Tries the exact name, then the name without its last extension: "crate.png" finds "crate", and
// "a.b.png" tries "a.b" but not "a". The pointer leads into the cache, so it must not be kept past
// a removal of that body.
const BodyDef* PhysicsShapeCache::getBodyDef(std::string_view name) const {
    if (const auto found = definitions.find(std::string(name)); found != definitions.end())
        return &found->second;
    if (const auto stop = name.rfind('.'); stop != name.npos)
        if (const auto found = definitions.find(std::string(name.substr(0, stop))); found != definitions.end())
            return &found->second;
    return nullptr;
}

// An unknown name gives null. The body gets its own shapes, so later removal of the definition
// does not touch it.
Ref<PhysicsBody> PhysicsShapeCache::createBodyWithName(std::string_view name) const {
    const BodyDef* definition = getBodyDef(name);
    if (!definition)
        return nullptr;
    auto body = makeRef<PhysicsBody>(definition->isDynamic ? PhysicsBody::Kind::Dynamic : PhysicsBody::Kind::Static,
                                     shapesOf(*definition));
    setBodyProperties(*body, *definition);
    return body;
}

void PhysicsShapeCache::setBodyProperties(PhysicsBody& body, const BodyDef& definition) {
    body.setRotates(definition.allowsRotation);
    // The whole motion struct is replaced, so anything set on it earlier is lost.
    body.motion = {.feelsGravity = definition.affectedByGravity,
                   .linearDamping = definition.linearDamping,
                   .angularDamping = definition.angularDamping,
                   .velocityLimit = definition.velocityLimit,
                   .angularVelocityLimit = definition.angularVelocityLimit};
}

// Density, friction and restitution are not set here, since the shape receives them when it is
// built.
void PhysicsShapeCache::setShapeProperties(PhysicsShape& shape, const FixtureData& fixture) {
    shape.filter = fixture.filter;
    shape.tag = fixture.tag;
}

void PhysicsShapeCache::safeDeleteBodyDef(BodyDef& definition) {
    for (FixtureData& fixture : definition.fixtures)
        fixture.polygons.clear();
    definition.fixtures.clear();
}

bool PhysicsShapeCache::setBodyOnSprite(std::string_view name, Node* sprite) const {
    const BodyDef* definition = getBodyDef(name);
    Ref<PhysicsBody> body = createBodyWithName(name);
    // A null definition also means a null body, so this one test covers the use of the definition
    // below.
    if (!sprite || !body)
        return false;
    sprite->addComponent(body);
    // The node's anchor is moved to the one in the definition, replacing what it had.
    sprite->setAnchor(definition->anchorPoint);
    return true;
}
