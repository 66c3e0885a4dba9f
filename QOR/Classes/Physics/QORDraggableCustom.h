#pragma once

#include "Physics/QORFingerDrag.h"

/// Gives a node a body of the shape cache that fingers drag, and reports the contacts of that body.
class QORDraggableCustom : public QORFingerDrag {
public:
    static constexpr int jointTag = 129;

    /// Null, with a log line, when the shape cache has no body of that name.
    static engine::Ref<QORDraggableCustom> create(engine::Node* node, std::string_view bodyName, engine::Node* scene,
                                                  float jointFactor, int priority);

    /// A drag under way goes on.
    void setCanDrag(bool allowed) { canDrag = allowed; }
    void setOnContactBeginEventListener(std::function<void(const engine::PhysicsContact&)> callback) {
        onContact = std::move(callback);
    }

    /// Listens to touches and to the contacts of the body; done by the creator.
    void addEvents();

    /// Always true: the contact is resolved.
    bool onContactBegin(const engine::PhysicsContact& contact);

private:
    using QORFingerDrag::QORFingerDrag;

    bool mayDrag() const override { return canDrag; }

    bool canDrag = true;
    std::function<void(const engine::PhysicsContact&)> onContact;
    engine::Subscription contacts;
};
