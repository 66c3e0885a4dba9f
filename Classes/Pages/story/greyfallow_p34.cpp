/*
 * Runs a night scene with stars, three swarms, two recurring sounds and a rat. init() loads the
 * sounds, onEnter() fills the sky, starts the swarms and queues the sounds, and update() drives
 * the swarms. The touches counter is shared by onTouchBegan() and turnForwardPage(), which decide
 * from it whether the rat runs or the page turns.
 */
#include "Pages/story/greyfallow_p34.h"

using namespace engine;

bool greyfallow_p34::init() {
    if (!BookPage::init())
        return false;
    // Kept as members because they are played long after loading, by the calls that onEnter()
    // queues.
    owl = loadSound("fx_greyfallow_p34_owl");
    insects = loadSound("fx_greyfallow_p34_bugs");
    registerReaders<View_greyfallow_P34_bugReader, View_greyfallow_P34_ratReader, View_greyfallow_P34_wellReader,
                    View_greyfallow_P34_alienplant_frontReader, stars_viewReader>();
    return true;
}

void greyfallow_p34::onEnter() {
    BookPage::onEnter();
    if (!isTablet() && textImage) {
        textImage->setAnchor({0.5f, 0.5f});
        textImage->setPosition({0, 0});
    }
    initializeStars();
    // Starts the count afresh on entry, so the rat again waits for the third touch.
    touches = 0;

    Node* background = find("background");
    for (std::string_view name : {"front", "left", "right"})
        if (auto* plant = background ? background->find<View_greyfallow_P34_alienplant_front>(name) : nullptr)
            plant->setCallback([] {});

    smallInsects.rateMaxSpawn(2s);
    smallInsects.rateMinSpawn(1s);
    bigInsects.rateMaxSpawn(2s);
    bigInsects.rateMinSpawn(1s);
    // This swarm has a single bug and much longer times, 9 s to 17 s, so it is a rare sight beside
    // the others.
    diver.rateMaxSpawn(17s);
    diver.rateMinSpawn(9s);
    enlistUnits<View_greyfallow_P34_bug>(smallInsects, background,
                                         {"minibug01", "minibug02", "minibug03", "minibug04", "minibug05"});
    enlistUnits<View_greyfallow_P34_bug>(bigInsects, background, {"bug01", "bug02", "bug04", "bug05"});
    enlistUnits<View_greyfallow_P34_bug>(diver, background, {"bug03"});
    for (auto [swarm, zone] : {std::pair{&smallInsects, "secondSpawn"}, std::pair{&bigInsects, "firstZerg"},
                               std::pair{&diver, "frontSpawn"}}) {
        swarm->setSpawnZone(background ? background->find(zone) : nullptr);
        swarm->start();
    }

    moveTextInto(background ? background->find("textPH") : nullptr);
    // The delays add up: the insects are first heard after 3 s and the owl after 3 + 4 = 7 s.
    run(sequence(delay(3s), call([this] { launchFx(insects); }), delay(4s), call([this] { launchFx(owl); })));
}

void greyfallow_p34::launchFx(const FMOD::OwnedSound& sound) {
    playSound(sound);
    // The first value of a pair is the shortest wait and the second the random part on top, 8 s
    // plus up to 7 s.
    playRepeatedly(sound, {8s, 7s}, {8s, 7s});
}

void greyfallow_p34::initializeStars() {
    Node* background = find("background");
    if (!background)
        return;
    int k = 0;
    for (std::string_view name : {"stars_view", "stars_view_0"}) {
        if (auto* field = background->find<stars_view>(name)) {
            // The big stars are page 8's.
            field->addStars(6 * (k + 1), 0.5f, 1.0f, "spine_grevel_p8_bigstar");
            // The first field gets 6 big and 150 little stars, the second 12 and 200.
            field->addStars(50 * (k + 1) + 100, 0.2f, 1.0f, "spine_grevel_p34_littlestar");
        }
        // Counts names, not fields found, so a missing first field does not change the second
        // one's numbers.
        ++k;
    }
}

void greyfallow_p34::update(float dt) {
    BookPage::update(dt);
    smallInsects.update(dt);
    bigInsects.update(dt);
    diver.update(dt);
}

bool greyfallow_p34::onTouchBegan(Touch&) {
    // Tested before the increment: the first two touches see 0 and 1, the third sees 2 and sends
    // the rat, and so does every touch after it.
    if (touches > 1)
        sendTheRat();
    ++touches;
    return true;
}

void greyfallow_p34::turnForwardPage() {
    // Two touches are enough for the turn to leave, even though the rat has not run yet.
    if (touches > 1)
        return BookPage::turnForwardPage();
    // Any value above 1 would do: it lets the next forward turn leave and makes the next touch
    // send the rat again.
    touches = 5;
    sendTheRat();
}

void greyfallow_p34::sendTheRat() {
    if (auto* rat = find<View_greyfallow_P34_rat>("background/rat"))
        rat->animate();
}
