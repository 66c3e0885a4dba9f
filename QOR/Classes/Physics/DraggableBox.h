#pragma once

#include "Physics/QORFingerDrag.h"

/// Gives a node a box-shaped body that fingers drag.
class DraggableBox : public QORFingerDrag {
public:
    /// Of the node's size.
    static engine::Ref<DraggableBox> create(engine::Node* node, engine::Node* scene, float jointFactor, int priority);
    static engine::Ref<DraggableBox> create(engine::Node* node, engine::Size size, engine::Node* scene,
                                            float jointFactor, int priority);

    ~DraggableBox() override;

    void setOnTouchMovedEventListener(Callback callback) { onMoved = std::move(callback); }

private:
    using QORFingerDrag::QORFingerDrag;
};
