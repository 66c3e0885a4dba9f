#pragma once

#include "Core/QORReader.h"
#include "Core/QORTextPage.h"
#include "Physics/DraggableBox.h"
#include "Widgets/QORTouchLoop.h"

/// A page whose picture "background/image" a finger pushes about, without gravity, within walls just beyond the
/// screen. The page text goes to "background/textPlaceHolder". Under the picture, optionally: "mass_and_joint" and
/// "linear_angular_drag" hold two numbers each, and "fx" names a sound that follows the drag. Its scene must be a
/// physics one.
class QORDragPage : public QORTextPage {
public:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void createPaintingPhysics();

    struct Tuning {
        float mass = 50000;
        float jointFactor = 1000000;
        float linearDamping = 7;
        float angularDamping = 7;
    };
    /// From the picture's children. A mass or joint factor that is no positive number keeps its default.
    static Tuning tuningOf(const engine::Node& image);

private:
    QORTouchLoop sound{*this};
    engine::Ref<DraggableBox> box;
};

using QORDragPageReader = QORReader<QORDragPage>;
