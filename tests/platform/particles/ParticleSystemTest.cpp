/*
 * Checks how many particles an emitter holds, how old they are and where they lie after known
 * stretches of time. One fixture loads its emitter from a property list that it writes and reads
 * the living particles directly; the other builds its emitter in code and judges it by pixels.
 * Expected counts rest on births at total over lifespan a second, 100 / 2 = 50 by default,
 * levelling off at the total once the first ones die.
 */
#include "particles/ParticleSystem.h"

#include "files/PropertyList.h"
#include "platform/render/Canvas.h"

using namespace engine;
using namespace testing;

namespace {

class Particles : public SceneWithAssets {
protected:
    /// Fifty particles a second that live for two, unless the keys say otherwise.
    ParticleSystem* load(Dictionary keys = {}) {
        // insert leaves keys that are already there alone, so a test's own value wins over the
        // default, a faulty one included.
        keys.insert({{"maxParticles", 100}, {"particleLifespan", 2}, {"textureFileName", "dot.png"}});
        writeWhitePicture("fx/dot.png", 2, 2);
        writeAsset("fx/dust.plist", formatPropertyList(keys));
        return ParticleSystem::fromFile("fx/dust.plist");
    }

    static int count(const ParticleSystem* system) { return static_cast<int>(system->particles().size()); }
};

TEST_F(Particles, StopEndsOnlyTheEmissionAndOutlastsANewEntry) {
    auto* system = load();
    EXPECT_THAT(reports, IsEmpty());
    scene->addChild(system);
    step(1);
    EXPECT_EQ(count(system), 50);

    // Half a second after the stop the oldest is about 1.5 s old, short of its 2 s, so all 50
    // remain; a restart on the new entry would add 25.
    system->stop();
    system->removeFromParent();
    scene->addChild(system);
    step(0.5f);
    EXPECT_FALSE(system->isRunning());
    EXPECT_EQ(count(system), 50);
    step(2);
    EXPECT_EQ(count(system), 0);
}

TEST_F(Particles, TheDurationEndsInsideAStepAndARestartBeginsAfresh) {
    auto* system = load({{"duration", 0.5}});
    // The duration of 0.5 s ends inside the second step of 0.3 s. Births count up to that moment
    // only: 0.5 * 50 = 25, where whole steps would give 15 or 30.
    system->prewarm(3, 0.3s);
    EXPECT_FALSE(system->isRunning());
    EXPECT_NEAR(count(system), 25, 1);

    system->restart();
    EXPECT_EQ(count(system), 0);
    system->update(0.3f);
    EXPECT_TRUE(system->isRunning());
    system->setDuration(ParticleSystem::endless);
    system->prewarm(10, 0.3s);
    EXPECT_TRUE(system->isRunning());
}

TEST_F(Particles, LongStepsLeaveAnEvenStreamOnTheTrueArcWithoutAllocating) {
    auto* system = load({{"angle", 0}, {"speed", 100}, {"gravityy", -10}});
    // Taken while the emitter is still empty: the same address after 300 s and some 15,000 births
    // shows that the storage never had to grow.
    const Particle* storage = system->particles().data();
    system->prewarm(1000, 0.3s);
    const auto particles = system->particles();
    EXPECT_EQ(particles.data(), storage);
    EXPECT_NEAR(count(system), 100, 2);
    for (std::size_t i = 1; i < particles.size(); ++i) {
        const float age = particles[i].age;
        // Particles lie from old to young, 0.02 s apart. Births bunched at the edge of a 0.3 s
        // step would leave a gap far beyond the 0.041 s allowed.
        EXPECT_NEAR(particles[i - 1].age - age, 0.02, 0.021);
        EXPECT_NEAR(particles[i].position.x, 100 * age, 0.01);
        EXPECT_NEAR(particles[i].position.y, -5 * age * age, 0.01);
    }
}

TEST_F(Particles, ARadiusEmitterSpiralsFromOneRadiusToTheOther) {
    auto* system = load({{"emitterType", 1}, {"maxRadius", 100}, {"minRadius", 20}, {"rotatePerSecond", 90}});
    // The steps make 1.02 s and the first birth comes 0.02 s in, so the oldest is 1 s old: halfway
    // from radius 100 to 20, at 60, and a quarter turn round.
    system->prewarm(2, 0.51s);
    const Particle& oldest = system->particles().front();
    EXPECT_NEAR(oldest.position.x, 0, 0.1);
    EXPECT_NEAR(oldest.position.y, 60, 0.1);
}

TEST_F(Particles, TheTotalMayBeAnythingAndBirthsSurroundTheSource) {
    auto* system = load();
    system->setTotalParticles(-3);
    system->update(0.3f);
    EXPECT_EQ(count(system), 0);

    system->setTotalParticles(400);
    system->setSourcePosition({30, 0});
    system->setPositionVariance({30, 0});
    // These 3 s outlast the 2 s lifespan, so 200 births a second level off at 400, spread over 30
    // - 30 to 30 + 30.
    system->prewarm(30, 0.1s);
    EXPECT_NEAR(count(system), 400, 2);
    const auto [left, right] = std::ranges::minmax(system->particles(), {}, [](auto& p) { return p.position.x; });
    EXPECT_THAT(left.position.x, AllOf(Ge(0), Lt(10)));
    EXPECT_THAT(right.position.x, AllOf(Gt(50), Le(60)));

    system->setTotalParticles(10);
    system->prewarm(30, 0.1s);
    EXPECT_THAT(count(system), AllOf(Gt(0), Le(10)));
}

TEST_F(Particles, ABadFileGivesNullAndOneLine) {
    EXPECT_FALSE(ParticleSystem::fromFile("gone.plist"));
    writeAsset("cut.plist", "<plist><dict><key>maxPar");
    EXPECT_FALSE(ParticleSystem::fromFile("cut.plist"));
    EXPECT_THAT(reports, ElementsAre("missing file gone.plist", "log Damaged particle file: cut.plist"));

    // Each fault alone must spoil the file. 1e300 is a finite double but beyond the range of a
    // float.
    for (const auto& fault : Dictionary{{"maxParticles", -5},
                                        {"emitterType", 2},
                                        {"positionType", 3},
                                        {"blendFuncSource", 7},
                                        {"speed", Array{}},
                                        {"particleLifespan", 1e300}}) {
        reports.clear();
        EXPECT_FALSE(load({fault})) << fault.first;
        EXPECT_THAT(reports, ElementsAre("log Damaged particle file: fx/dust.plist"));
    }
}

TEST_F(Particles, AbsurdButValidNumbersStayBounded) {
    // Too large a total is cut to the limit, while a negative one in a file is refused.
    auto* system = load({{"maxParticles", 900'000'000}, {"particleLifespan", 0}});
    system->prewarm(3, 1000s);
    EXPECT_EQ(system->totalParticles(), EmitterSettings::maxParticles);
    EXPECT_EQ(count(system), 0);
}

} // namespace

namespace {

/// An emitter two nodes down that has let out a few white dots at (10, 50) and then stopped.
class ParticlePlaces : public Canvas {
protected:
    ParticleSystem* emitted(PositionType type) {
        writeWhitePicture("dot.png", 4, 4);
        const VariedTint white{Varied{1}, Varied{1}, Varied{1}, Varied{1}};
        auto* system = create<ParticleSystem>(EmitterSettings{.totalParticles = 100,
                                                              .life = {1},
                                                              .positionType = type,
                                                              .textureFile = "dot.png",
                                                              .startTint = white,
                                                              .endTint = white,
                                                              .startSize = {4},
                                                              .endSize = {EmitterSettings::sameAsStart}});
        grandparent = addTo(scene);
        grandparent->setPosition({10, 50});
        addTo(grandparent)->addChild(system);
        // About ten dots are born in 0.1 s. Stopping then keeps new ones from appearing where the
        // emitter is moved to, and their life of 1 s outlasts the test's next step.
        step(0.1f);
        system->stop();
        return system;
    }

    Node* grandparent = nullptr;
};

} // namespace

TEST_F(ParticlePlaces, EachPositionTypeKeepsTheLivingWhereItSays) {
    struct Case {
        PositionType type;
        bool movesEmitter;
        int x;
    };
    // Either move takes the emitter from x 10 to 50: its own 40 adds to the 10 above it. Free dots
    // stay behind both times, Grouped ones follow both times, and Relative ones follow only the
    // node above.
    for (const auto& [type, movesEmitter, x] : {Case{PositionType::Free, true, 10},
                                                {PositionType::Free, false, 10},
                                                {PositionType::Relative, true, 10},
                                                {PositionType::Relative, false, 50},
                                                {PositionType::Grouped, true, 50},
                                                {PositionType::Grouped, false, 50}}) {
        SCOPED_TRACE(fmt::format("type {}, moving the {}", static_cast<int>(type), movesEmitter ? "emitter" : "top"));
        ParticleSystem* system = emitted(type);
        (movesEmitter ? static_cast<Node*>(system) : grandparent)->setX(movesEmitter ? 40 : 50);
        step(0.05f);
        const auto picture = shot();
        EXPECT_EQ(picture.at(x, 50), bright);
        EXPECT_EQ(picture.at(60 - x, 50), dark);
        scene->removeAllChildren();
    }
}
