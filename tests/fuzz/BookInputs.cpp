#include "fuzz/Inputs.h"

#include "Online/QORLoggingManager.h"
#include "Physics/PhysicsShapeCache.h"
#include "files/PropertyList.h"
#include "physics/PhysicsWorld.h"
#include "scene/Director.h"

using namespace engine;

namespace fuzz {
namespace {

PhysicsScene* stage = nullptr;

void preparePhysics() {
    prepareFolder();
    if (stage)
        return;
    stage = create<PhysicsScene>();
    Director::instance().replaceScene(stage);
    Director::instance().step(0);
}

Fault physicsShapes(std::string_view bytes) {
    put(folder() / "Physics/fuzz.plist", bytes);
    PhysicsShapeCache& cache = *PhysicsShapeCache::getInstance();
    cache.removeAllShapes();
    (void)cache.addShapesWithFile("Physics/fuzz.plist", 2);

    // Every body that was read is built, put in the world beside the others and simulated for a moment.
    const Value file = parsePropertyList(bytes).value_or(Value());
    std::vector<Node*> carriers;
    for (const auto& [name, body] : file["bodies"].asDictionary())
        if (cache.getBodyDef(name)) {
            Node* carrier = create<Node>();
            if (!cache.setBodyOnSprite(name, carrier))
                return "body " + name + " is known but cannot be built";
            stage->addChild(carrier);
            carriers.push_back(carrier);
        }
    for (int frame = 0; frame < 10; ++frame)
        stage->world().step(1.0f / 30);
    (void)stage->world().shapesAt({});
    for (Node* carrier : carriers)
        carrier->removeFromParent();
    endFrame();
    return {};
}

/// The log of reading that waits to be sent, as a start finds it, perhaps cut short by a kill.
Fault readingLog(std::string_view bytes) {
    const std::filesystem::path aside = folder() / "data/tracking_log_stacked.json.damaged";
    std::filesystem::remove(aside);
    put(folder() / "data/tracking_log_stacked.json", bytes);
    std::string kept;
    {
        QORLoggingManager log;
        log.init(nullptr);
        for (const int page : {3, QORLoggingManager::biographyPage, 30, 31}) {
            log.setPage(page);
            log.update(0.5f);
            log.updateTrackingLog();
        }
        log.reloadKeyUser();
        log.enterBackground();
        kept = log.text();
    }
    // What it wrote is what the next start must find, not a log begun anew.
    std::filesystem::remove(aside);
    QORLoggingManager next;
    next.init(nullptr);
    if (std::filesystem::exists(aside))
        return "the log it kept is damaged at the next start:\n" + kept;
    if (next.text() != kept)
        return "the log it kept reads back otherwise:\n" + kept;
    return {};
}

} // namespace

const std::vector<Target>& bookTargets() {
    static const std::vector<Target> all{{"physics-shapes", physicsShapes, preparePhysics},
                                         {"reading-log", readingLog, prepareFolder}};
    return all;
}

} // namespace fuzz
