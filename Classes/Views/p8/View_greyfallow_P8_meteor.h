#pragma once

#include "Utils/QORMask.h"
#include "Views/ElementView.h"
#include "particles/ParticleSystem.h"

/// The meteor of the starry night: idle until its page lets it fall, then faster and faster while the sky shakes,
/// until it lands and flies off. The page's shines show only inside its outline.
class View_greyfallow_P8_meteor : public ElementView {
public:
    void onEnter() override;
    void update(float dt) override;

    void animateMeteor();

private:
    /// Each of the three copies, meteor first.
    void onEach(const std::function<void(engine::Skeleton&)>& act) {
        for (engine::Skeleton* copy : {spine.get(), stencil.get(), glows.get()})
            act(*copy);
    }
    void shakeParent(float dt) const;

    engine::Ref<QORMask> mask = engine::makeRef<QORMask>();
    engine::Ref<engine::Skeleton> stencil = engine::makeRef<engine::Skeleton>();
    engine::Ref<engine::Skeleton> glows = engine::makeRef<engine::Skeleton>();
    engine::ParticleSystem* fire = nullptr;
    engine::Node* shines = nullptr;
    engine::Bone meteorBone;
    bool falling = false;
    float eased = 0;
    float duration = 0;
    float elapsed = 0;
    FMOD::OwnedSound sound = loadSound("fx_greyfallow_p8_meteorite");
};

using View_greyfallow_P8_meteorReader = QORReader<View_greyfallow_P8_meteor>;
