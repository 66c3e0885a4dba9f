/*
 * Lets an image be dragged with one finger and turned with two, either alone or as one of two
 * named siblings. TouchBegan() raises the finger counts, TouchMoved() chooses between drag and
 * rotation by them, and releaseFinger() lowers them when a touch ends or is cancelled. The
 * recognizer gets moves only in the two-finger case and answers through onGestureRotation(). A
 * touch on the image turns the manager's swiping off, and releaseFinger() turns it on again once
 * the counts are zero.
 */
#include "Gestures/prefab_gestures.h"

#include "Core/QORManager.h"
#include "base/Log.h"
#include "scene/Screen.h"

#include <cmath>

using namespace engine;

namespace {

constexpr std::string_view firstName = "imagen1";
constexpr std::string_view secondName = "imagen2";
constexpr float rebaseAfterDegrees = 50;

/// Shared by all such nodes, for as long as the program runs.
int lastRotationID = -1;
float baseRotation = 0;

} // namespace

bool prefab_gestures::init() {
    initGestureRecognizer();
    return true;
}

void prefab_gestures::initGestureRecognizer() {
    recognizer = makeRef<TSimpleGestureRecognizer>(*this);
    // init() restores the defaults and clears the handler, so the setters have to follow it.
    recognizer->init();
    recognizer->setGestureHandler(this);
    recognizer->setPinchEnabled(false);
    recognizer->setTapRequiresDoubleTapRecognitionToFail(false);
    listen({.began = [this](Touch& touch) { return touchEnabled && TouchBegan(touch); },
            .moved = [this](Touch& touch) { TouchMoved(touch); },
            .ended = [this](Touch& touch) { TouchEnded(touch); },
            .cancelled = [this](Touch& touch) { TouchCancelled(touch); }});
}

void prefab_gestures::onEnter() {
    Node::onEnter();
    if (!extensionData().empty())
        sound.start(extensionData());
}

bool prefab_gestures::isInside(const Touch& touch) const {
    // The first child's box is what can be touched; a node without children is not hit.
    return !children().empty() && children().front()->boundingBox().contains(toLocal(touch.location()));
}

void prefab_gestures::findPair() {
    // Looked up at a touch, because siblings can only be found through a parent. The search is
    // repeated at later touches until the first image turns up.
    if (firstImage || !parent())
        return;
    firstImage = parent()->find(firstName);
    secondImage = parent()->find(secondName);
    isPair = firstImage && secondImage;
    if (!isPair && (name() == firstName || name() == secondName) && !std::exchange(toldOfLoneImage, true))
        log("\"{}\" has no sibling to pair with, so it drags alone", name());
}

bool prefab_gestures::TouchBegan(Touch& touch) {
    findPair();
    if (isInside(touch)) {
        if (!isPair) {
            ++counts.general;
            generalTouched = true;
        }
        if (name() == firstName) {
            ++counts.firstImage;
            firstImageTouched = true;
            if (counts.secondImage != 0 && asPrefab(secondImage))
                asPrefab(secondImage)->setTouchEnabled(false);
        } else if (name() == secondName) {
            ++counts.secondImage;
            secondImageTouched = true;
            if (counts.firstImage != 0 && asPrefab(firstImage))
                asPrefab(firstImage)->setTouchEnabled(false);
        }
        QORManager::sharedQORManager()->setCanSwipe(false);
        if (isPair)
            touch.stopPropagation();
    }
    // The recognizer also hears touches that begin outside the image, and they are claimed like
    // the others.
    recognizer->onTouchBegan(touch);
    return true;
}

void prefab_gestures::TouchMoved(Touch& touch) {
    if (!isInside(touch))
        return;
    const bool dragsAlone = (name() == firstName && counts.firstImage == 1) ||
                            (name() == secondName && counts.secondImage == 1) || (!isPair && counts.general == 1);
    if (dragsAlone) {
        if (counts.general <= 1)
            dragBy(touch.delta());
        sound.soundFor(QORTouchLoop::afterMove);
    }
    // One-finger moves are kept from the recognizer, so a drag gives no pan. When both images of a
    // pair hold two fingers, neither turns.
    if (counts.firstImage == 2 || counts.secondImage == 2 || counts.general == 2)
        if (!isPair || !bothImagesAtTwo())
            recognizer->onTouchMoved(touch);
}

bool prefab_gestures::bothImagesAtTwo() const {
    const auto atTwo = [](Node* node) {
        const prefab_gestures* image = asPrefab(node);
        return image && (image->counts.firstImage == 2 || image->counts.secondImage == 2);
    };
    return atTwo(firstImage) && atTwo(secondImage);
}

/// Within the visible screen, sliding along an edge that it would cross.
void prefab_gestures::dragBy(Vec2 step) {
    const Size visible = visibleSize();
    // On a screen 768 wide, a step of (20, 5) from x 760 aims at 780, so x stays while y can still
    // move by 5. The node's position is tested, not the edges of its picture.
    const Vec2 target = position() + step;
    const bool fitsX = target.x > 0 && target.x < visible.width;
    const bool fitsY = target.y > 0 && target.y < visible.height;
    setPosition({fitsX ? target.x : position().x, fitsY ? target.y : position().y});
}

void prefab_gestures::TouchEnded(Touch& touch) {
    releaseFinger(touch);
    recognizer->onTouchEnded(touch);
}

void prefab_gestures::TouchCancelled(Touch& touch) {
    releaseFinger(touch);
    recognizer->onTouchCancelled(touch);
}

void prefab_gestures::releaseFinger(const Touch& touch) {
    const prefab_gestures* second = asPrefab(secondImage);
    // Taken before the counts change: two fingers were on the first image, or the second image
    // exists and holds none.
    endFlag = counts.firstImage == 2 || (second && second->counts.secondImage == 0);

    const auto release = [](int& count, bool& touched, Node* other, int& otherCount) {
        if (touched && count > 0 && --count == 0)
            touched = false;
        if (auto* image = asPrefab(other))
            image->setTouchEnabled(true);
        if (otherCount == 2)
            --otherCount;
    };
    if (isInside(touch)) {
        if (name() == firstName)
            release(counts.firstImage, firstImageTouched, secondImage, counts.secondImage);
        else if (name() == secondName)
            release(counts.secondImage, secondImageTouched, firstImage, counts.firstImage);
        else if (generalTouched && counts.general > 0 && --counts.general == 0)
            generalTouched = false;
    } else if (counts.general >= 1) {
        // The finger lifted off the image, so the counts alone decide which one drops: the general
        // one first, then the second image's, then the first's.
        --counts.general;
    } else if (counts.secondImage < 1) {
        if (counts.firstImage > 1) {
            --counts.firstImage;
        } else if (counts.firstImage == 1 && endFlag) {
            // At a count of one, endFlag can only mean that a second image exists and holds no
            // finger; otherwise the count stays.
            endFlag = false;
            counts.firstImage = 0;
        }
    } else {
        --counts.secondImage;
    }

    if (counts.general == 0 && counts.firstImage == 0 && counts.secondImage == 0)
        QORManager::sharedQORManager()->setCanSwipe(true);
    rotationOffset = 0;
}

void prefab_gestures::onGestureRotation(TGestureRotation* gesture) {
    // A new id means a new gesture, whose angles count from zero, so the node's present angle
    // becomes the base.
    if (gesture->getID() != lastRotationID) {
        lastRotationID = gesture->getID();
        baseRotation = rotation();
    }
    // Angles from atan2 jump between 180 and -180. With base 30, a report of 179 sets 209; the
    // next, -179, would set -149, a jump of 358. The offset then becomes 179 and the base 209,
    // which holds the node at 209, and a report of -175 goes on to 213.
    if (std::abs(rotation() - (gesture->getRotation() + baseRotation + rotationOffset)) > rebaseAfterDegrees) {
        rotationOffset = -gesture->getRotation();
        baseRotation = rotation();
    }
    setRotation(gesture->getRotation() + baseRotation + rotationOffset);
}
