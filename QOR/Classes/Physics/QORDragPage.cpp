#include "Physics/QORDragPage.h"

#include "Utils/QORNumbers.h"
#include "scene/Screen.h"

#include <limits>

using namespace engine;

namespace {

constexpr float defaultMass = 50000;
constexpr float defaultJointFactor = 1000000;
/// How far beyond the screen the walls stand, as a share of the picture's size.
constexpr float wallMargin = 0.9f;

/// A number that is not positive keeps the default: a body of mass 0 cannot be pulled.
float positiveOr(float number, float fallback) {
    return number > 0 ? number : fallback;
}

} // namespace

void QORDragPage::onEnter() {
    QORTextPage::onEnter();
    if (textImage) {
        textImage->setAnchor({0.5f, 0.5f});
        textImage->setPosition({});
        require("background/textPlaceHolder")->addChild(textImage);
    }
    createPaintingPhysics();
}

void QORDragPage::onExit() {
    QORTextPage::onExit();
    box = nullptr;
}

void QORDragPage::createPaintingPhysics() {
    Node* image = require("background/image");
    PhysicsWorld* world = PhysicsWorld::of(*this);
    if (!find("background/image") || !world)
        return;

    const Size visible = visibleSize();
    const Vec2 picture = image->boundingBox().size.toVec2() * wallMargin;
    world->setGravity({});

    Node* walls = create<Node>();
    walls->setPosition(visible.center());
    walls->addComponent(
        makeRef<PhysicsBody>(PhysicsBody::Kind::Static,
                             PhysicsShape::edgeBox({visible.width + picture.x, visible.height + picture.y},
                                                   {.density = std::numeric_limits<float>::max(), .friction = 1}, 10)));
    addChild(walls);

    float mass = defaultMass;
    float jointFactor = defaultJointFactor;
    if (const Node* setting = image->find("mass_and_joint")) {
        const auto [massText, factorText] = QORNumbers::pair(setting->extensionData());
        mass = positiveOr(massText, defaultMass);
        jointFactor = positiveOr(factorText, defaultJointFactor);
    }

    box = DraggableBox::create(image, QORFingerDrag::sceneOf(*this), jointFactor, 1);
    PhysicsBody* body = box->getPhysicsBody();
    body->setMass(mass);
    if (const Node* setting = image->find("linear_angular_drag")) {
        const auto [linear, angular] = QORNumbers::pair(setting->extensionData());
        body->motion.linearDamping = linear;
        body->motion.angularDamping = angular;
    }

    if (const Node* fx = image->find("fx"))
        sound.start(fx->extensionData());

    box->setOnTouchBeganEventListener([this] {
        manager->setCanSwipe(false);
        sound.noteMove();
    });
    box->setOnTouchMovedEventListener([this] { sound.noteMove(); });
    box->setOnTouchEndedEventListener([this] { manager->setCanSwipe(true); });
}

void QORDragPage::update(float dt) {
    QORTextPage::update(dt);
    sound.ramp(dt);
}
