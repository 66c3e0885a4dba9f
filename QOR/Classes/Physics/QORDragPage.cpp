/*
 * Lets a finger push the page's picture about in a physics world whose gravity is set to zero,
 * held in by a static edge box. Entering the page places the text and then builds walls, draggable
 * box, tuning and touch handlers in one pass. The handlers mark drag activity on the sound, whose
 * ramp advances with the page's update, and switch page swiping off while the picture is held.
 */
#include "Physics/QORDragPage.h"

#include "Utils/QORNumbers.h"
#include "scene/Screen.h"

#include <limits>

using namespace engine;

namespace {

/// How far beyond the screen the walls stand, as a share of the picture's size.
constexpr float wallMargin = 0.9f;

/// A number that is not positive keeps the default: a body of mass 0 cannot be pulled.
float positiveOr(float number, float fallback) {
    // Zero, negative numbers and NaN all fail the comparison and give the fallback.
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
    // The margin is split between two opposite walls. With a screen 1000 wide and a picture 400
    // wide, the box is 1000 + 360 = 1360 wide, so each side wall stands 180 beyond its screen
    // edge.
    const Vec2 picture = image->boundingBox().size.toVec2() * wallMargin;
    world->setGravity({});

    Node* walls = create<Node>();
    walls->setPosition(visible.center());
    walls->addComponent(
        makeRef<PhysicsBody>(PhysicsBody::Kind::Static,
                             PhysicsShape::edgeBox({visible.width + picture.x, visible.height + picture.y},
                                                   {.density = std::numeric_limits<float>::max(), .friction = 1}, 10)));
    addChild(walls);

    const Tuning tuning = tuningOf(*image);
    box = DraggableBox::create(image, QORFingerDrag::sceneOf(*this), tuning.jointFactor, 1);
    PhysicsBody* body = box->getPhysicsBody();
    body->setMass(tuning.mass);
    body->motion.linearDamping = tuning.linearDamping;
    body->motion.angularDamping = tuning.angularDamping;

    if (const Node* fx = image->find("fx"))
        sound.start(fx->extensionData());

    box->setOnTouchBeganEventListener([this] {
        manager->setCanSwipe(false);
        sound.noteMove();
    });
    box->setOnTouchMovedEventListener([this] { sound.noteMove(); });
    box->setOnTouchEndedEventListener([this] { manager->setCanSwipe(true); });
}

QORDragPage::Tuning QORDragPage::tuningOf(const Node& image) {
    Tuning tuning;
    if (const Node* setting = image.find("mass_and_joint")) {
        // The two numbers are checked separately: a pair of 0 and 5000 keeps the mass at 50000 and
        // sets the joint factor to 5000.
        const auto [mass, jointFactor] = QORNumbers::pair(setting->extensionData());
        tuning.mass = positiveOr(mass, tuning.mass);
        tuning.jointFactor = positiveOr(jointFactor, tuning.jointFactor);
    }
    // Dampings are taken as they stand, so 0 is accepted here and replaces the default of 7.
    if (const Node* setting = image.find("linear_angular_drag"))
        std::tie(tuning.linearDamping, tuning.angularDamping) = QORNumbers::pair(setting->extensionData());
    return tuning;
}

void QORDragPage::update(float dt) {
    QORTextPage::update(dt);
    sound.ramp(dt);
}
