#pragma once

#include "skeleton/Skeleton.h"

/// A creature that a QORZergSpawner sends across a zone. It chooses its own path and animation.
class QORZergUnit : public engine::Node {
public:
    enum class Side { FromRight = 0, FromLeft = 1 };

    /// An override sets `running` for as long as the run lasts.
    virtual void run(const engine::Rect& /*zone*/, Side /*side*/) {}
    using Node::run;

    bool isActive() const { return running; }

    void setSpine(engine::Skeleton* skeleton, bool facingRight);
    engine::Size getSpineSize() const;

    bool isFacingRight() const { return facesRight; }
    /// Mirrors the unit with all that it holds.
    void flipFacing();

protected:
    bool running = false;

private:
    engine::Ref<engine::Skeleton> body;
    bool facesRight = false;
};
