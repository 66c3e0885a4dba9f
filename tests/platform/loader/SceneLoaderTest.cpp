/*
 * Writes scene files made with SceneFile as assets, loads them and compares the node tree, the
 * reports and the numbers of pictures decoded and textures made. A record's class name leads to
 * the reader registered under that name with "Reader" added, and the reader makes the node. The
 * tests of scenes ahead follow a picture from the decoder, where it waits as pixels, through the
 * frames of step(), which turn it into a texture, to the load that takes it over or lets it go.
 * Probe notes what the decoder still holds at the moment a scene begins to be built.
 */
#include "loader/SceneLoader.h"

#include "files/FileSystem.h"
#include "loader/ObjectFactory.h"
#include "particles/ParticleSystem.h"
#include "render/Image.h"
#include "render/PictureDecoder.h"
#include "render/TextureCache.h"
#include "render/TexturesAhead.h"
#include "scene/Sprite.h"
#include "support/Damage.h"
#include "support/FinishBackgroundWork.h"
#include "support/SceneFile.h"
#include "support/SceneWithAssets.h"
#include "ui/Button.h"
#include "ui/Placement.h"

using namespace engine;
using namespace testing;

namespace {

// Gives the reader for nodes of class T. The reader is a static of the function, so there is one
// for each T and the pointer stays valid for as long as the loader may use it.
template <class T>
NodeReader* readerOf() {
    static struct : NodeReader {
        Node* createNode(const NodeRecord& record) override {
            Node* node = create<T>();
            // A node whose init fails comes back as null, which is handed on for the loader to
            // leave out.
            if (node)
                applyProperties(*node, record);
            return node;
        }
    } reader;
    return &reader;
}

// Counts its updates, which tells whether the node is running on the stage.
struct Lamp : Node {
    void update(float) override { ++frames; }
    int frames = 0;
};

struct Faulty : Node {
    bool init() override { return false; }
};

// Looks at itself during init, before the loader has given it a name, children or extension data,
// and registers the reader of its child there. That is in time only because children are read
// after their parent is set up.
struct Room : Node {
    bool init() override {
        wasBlankAtSetUp = name().empty() && children().empty() && !component<ExtensionData>();
        registerReader("LampReader", readerOf<Lamp>);
        return true;
    }
    bool wasBlankAtSetUp = false;
};

class SceneLoader : public SceneWithAssets {
protected:
    Node* load(const SceneFile& file) { return loadBytes(file.bytes()); }
    // Each call overwrites the same asset, so a test can load many variants in turn.
    Node* loadBytes(std::string_view bytes) {
        writeAsset("scene.csb", bytes);
        return loadScene("scene.csb");
    }

    /// leaf.png (40 x 20), bark.png (30 x 30) and a torn picture; the scene next.csb of class Probe with those
    /// children, and other.csb with a sprite of bark.
    void writeNextAndOther(std::initializer_list<SceneFile> children) const {
        writeWhitePicture("leaf.png", 40, 20);
        writeWhitePicture("bark.png", 30, 30);
        const std::string whole = bytesOf(assets / "leaf.png");
        // Half the file keeps the header, which tells the picture's size, but not all of its
        // pixels: the size can be known while decoding fails.
        writeAsset("torn.png", whole.substr(0, whole.size() / 2));
        SceneFile next = SceneFile().ofClass("Probe");
        for (const SceneFile& child : children)
            next.add(child);
        writeAsset("next.csb", next.bytes());
        writeAsset("other.csb", SceneFile().ofClass("Probe").add(SceneFile("bark").sprite("bark.png")).bytes());
    }
};

TEST_F(SceneLoader, ASetUpRegistersTheReadersOfItsChildren) {
    registerReader("RoomReader", readerOf<Room>);
    const auto file = SceneFile("room").ofClass("Room").add(SceneFile("lamp").ofClass("Lamp").extensionData("3 4"));
    // No parent holds the room yet; the reference keeps it alive over the step below.
    const engine::Ref room = dynamic_cast<Room*>(load(file));
    ASSERT_TRUE(room);
    EXPECT_TRUE(room->wasBlankAtSetUp);
    EXPECT_TRUE(room->component<ExtensionData>());

    auto* lamp = room->find<Lamp>("lamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->extensionData(), "3 4");
    step();
    // Off the stage nothing is updated; the first frame after the room joins the scene is the
    // lamp's first.
    EXPECT_EQ(lamp->frames, 0);
    scene->addChild(room);
    step();
    EXPECT_EQ(lamp->frames, 1);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(SceneLoader, StoredPropertiesOverrideThoseOfTheKindAndOpacityCascades) {
    writeWhitePicture("leaf.png", 40, 20);
    auto leaf = SceneFile("leaf").sprite("leaf.png").at({100, 100});
    leaf.stored.scale = std::make_unique<format::Pair>(2, 1);
    leaf.stored.rotation = 90;
    auto file = SceneFile().add(leaf).add(SceneFile("knob").button("leaf.png").sized({10, 30}));
    file.stored.opacity = 51;

    const Node* root = load(file);
    // The picture of 40 x 20 is scaled to 80 x 20 and turned by 90 degrees to 20 x 80 around (100,
    // 100), so it spans 90 to 110 across and 60 to 140 up.
    const Rect box = root->find<Sprite>("leaf")->boundingBox();
    EXPECT_NEAR(box.minX(), 90, 0.01);
    EXPECT_NEAR(box.maxY(), 140, 0.01);
    // The stored size wins over the picture's 40 x 20, and the box is centred on the knob's
    // position, the origin.
    EXPECT_EQ(root->find<Button>("knob")->boundingBox(), (Rect{{-5, -15}, {10, 30}}));
    // The 51 is stored at the root and reaches a node added two levels below it after the load.
    EXPECT_EQ(addTo(root->find("leaf"))->displayedOpacity(), 51);
}

TEST_F(SceneLoader, TheRestOfASceneSurvivesWhatIsMissing) {
    registerReader("FaultyReader", readerOf<Faulty>);
    const Node* root = load(SceneFile()
                                .add(SceneFile("ghost").ofClass("Ghost").add(SceneFile("sheet")))
                                .add(SceneFile("faulty").ofClass("Faulty").add(SceneFile("part")))
                                .add(SceneFile("picture").sprite("gone.png"))
                                .add(SceneFile("dust").particles("gone.plist")));
    // A class without a reader still gives a node that carries its children, and a sprite or
    // particle system without its file stays, empty. Only the node whose init failed is gone,
    // together with its part.
    EXPECT_THAT(root->children(), SizeIs(3));
    EXPECT_TRUE(root->find("ghost/sheet"));
    EXPECT_TRUE(root->find<Sprite>("picture"));
    EXPECT_TRUE(root->find<ParticleSystem>("dust"));
    EXPECT_THAT(reports, ElementsAre("missing reader GhostReader", "missing file gone.png", "missing file gone.plist"));
}

TEST_F(SceneLoader, APictureNamedTwiceDecodesOnceAndADamagedOneIsNamedOnceInItsPlace) {
    writeWhitePicture("leaf.png", 40, 20);
    writeWhitePicture("bark.png", 30, 30);
    writeWhitePicture("whole.png", 20, 20);
    const std::string whole = bytesOf(assets / "whole.png");
    writeAsset("torn.png", whole.substr(0, whole.size() / 2));
    const auto file = SceneFile()
                          .add(SceneFile("leaf").sprite("leaf.png"))
                          .add(SceneFile("torn").sprite("torn.png"))
                          .add(SceneFile("again").sprite("leaf.png"))
                          .add(SceneFile("gone").sprite("gone.png"))
                          .add(SceneFile("press").button("bark.png"))
                          .add(SceneFile("bark").sprite("bark.png"));
    const std::size_t before = Image::decodings();
    const Node* root = load(file);
    ASSERT_TRUE(root);
    // The second leaf and the second bark add nothing, the torn picture counts as an attempt, and
    // the missing one has no bytes to decode.
    EXPECT_EQ(Image::decodings() - before, 3u) << "leaf, torn and bark";
    // The order is that of the nodes in the file, not that in which decodings happen to finish.
    EXPECT_THAT(reports, ElementsAre("log Cannot decode the picture torn.png", "missing file gone.png"));

    const auto* leaf = root->find<Sprite>("leaf");
    ASSERT_TRUE(leaf && leaf->texture());
    // Both sprites share one texture.
    EXPECT_EQ(leaf->texture(), root->find<Sprite>("again")->texture());
    EXPECT_EQ(leaf->size(), (Size{40, 20}));
    EXPECT_FALSE(root->find<Sprite>("torn")->texture());
    EXPECT_EQ(root->find<Sprite>("bark")->size(), (Size{30, 30}));
}

/// What the decoders hold for later scenes when a scene of class Probe begins to be built.
struct Probe : Node {
    bool init() override {
        heldWhenBuilt = PictureDecoder::instance().ahead();
        return true;
    }
    // Static, so that a test can read it without the node; every Probe set up overwrites it.
    static inline PictureDecoder::Ahead heldWhenBuilt;
};

TEST_F(SceneLoader, AScenesPicturesDecodedAheadAreTakenByItsLoadAndDroppedByAnyOther) {
    registerReader("ProbeReader", readerOf<Probe>);
    writeNextAndOther({SceneFile("leaf").sprite("leaf.png"), SceneFile("torn").sprite("torn.png"),
                       SceneFile("gone").sprite("gone.png"), SceneFile("press").button("bark.png")});

    // Taken over: nothing is decoded again, and the damaged and missing pictures are named as the scene is built.
    std::size_t before = Image::decodings();
    decodeSceneAhead("next.csb");
    // Asking again for the scene that is already ahead starts nothing anew: the count below stays
    // at three.
    decodeSceneAhead("next.csb");
    const PictureDecoder::Ahead ahead = picturesAheadOnceDecoded();
    EXPECT_EQ(ahead.decoded, 3) << "leaf, torn and bark";
    // The two pictures of 40 x 20 and the one of 30 x 30 make 2,500 pixels.
    EXPECT_EQ(ahead.bytes, sizeof(Rgba) * (40 * 20 * 2 + 30 * 30)) << "torn's header tells its size";
    EXPECT_EQ(Image::decodings() - before, 3u);
    EXPECT_THAT(reports, IsEmpty()) << "nothing is said ahead";
    EXPECT_EQ(sceneAheadPath(), "next.csb");
    before = Image::decodings();
    engine::Ref root = loadScene("next.csb");
    ASSERT_TRUE(root);
    EXPECT_EQ(sceneAheadPath(), "");
    // The load of the scene that is ahead leaves its pictures with the decoder until the nodes ask
    // for them.
    EXPECT_EQ(Probe::heldWhenBuilt.decoded, 3);
    EXPECT_EQ(Image::decodings() - before, 0u);
    EXPECT_THAT(reports, ElementsAre("log Cannot decode the picture torn.png", "missing file gone.png"));
    EXPECT_EQ(root->find<Sprite>("leaf")->size(), (Size{40, 20}));
    EXPECT_EQ(root->find<Button>("press")->boundingBox().size, (Size{30, 30}));
    EXPECT_EQ(PictureDecoder::instance().ahead().bytes, 0u) << "taken, or let go once built";
    // The order matters: the scene is let go, a frame passes, and only then are its textures
    // unused and can leave the cache. Left there, they could spare the next round its decodings
    // and spoil the counts.
    const auto forget = [&](engine::Ref<Node>& scene) {
        scene = nullptr;
        step();
        TextureCache::instance().removeUnused();
    };
    forget(root);

    // Dropped by the load of another scene before it builds, and by a scene ahead of another path.
    for (const bool byLoad : {true, false}) {
        reports.clear();
        decodeSceneAhead("next.csb");
        ASSERT_EQ(picturesAheadOnceDecoded().decoded, 3);
        if (byLoad) {
            engine::Ref other = loadScene("other.csb");
            // The probe of the other scene already finds nothing held or under way, so the drop
            // comes before the building.
            EXPECT_EQ(Probe::heldWhenBuilt.bytes, 0u);
            EXPECT_EQ(Probe::heldWhenBuilt.pending, 0);
            forget(other);
        } else {
            decodeSceneAhead("other.csb");
            EXPECT_EQ(picturesAheadOnceDecoded().decoded, 1) << "bark";
            EXPECT_EQ(sceneAheadPath(), "other.csb");
            dropSceneAhead();
        }
        EXPECT_EQ(sceneAheadPath(), "");
        EXPECT_EQ(PictureDecoder::instance().ahead().bytes, 0u);
        // The torn picture was decoded ahead, but its scene was never built, so nobody hears of
        // it.
        EXPECT_THAT(reports, IsEmpty());
    }
}

TEST_F(SceneLoader, TheNextScenesTexturesAreMadeALittleInEachFrameAtRestAndItsLoadMakesNoneAgain) {
    registerReader("ProbeReader", readerOf<Probe>);
    // More than a frame's uploads.
    writeWhitePicture("wide.png", 2048, 1024);
    writeNextAndOther({SceneFile("wide").sprite("wide.png"), SceneFile("torn").sprite("torn.png"),
                       SceneFile("leaf").sprite("leaf.png"), SceneFile("again").sprite("wide.png")});
    const std::string wide = files::fullPath("wide.png");
    const std::string leaf = files::fullPath("leaf.png");
    // All counts are compared with this one, so textures that exist before the test do not matter.
    const Texture::Usage empty = Texture::usage();
    // Wide and leaf only: the torn picture never becomes a texture.
    const std::size_t madeBytes = sizeof(Rgba) * (2048 * 1024 + 40 * 20);
    const auto makeAhead = [&] {
        decodeSceneAhead("next.csb");
        ASSERT_EQ(picturesAheadOnceDecoded().decoded, 3) << "wide, torn and leaf";
        step();
        // Wide is named first and is too large for one frame. Its texture exists from the first
        // part on and so counts as made, but it is held for the scene only once it is complete.
        EXPECT_EQ(Texture::usage().count, empty.count + 1) << "one picture begun in the first frame";
        EXPECT_FALSE(TexturesAhead::holds(wide)) << "and not finished";
        // Five more frames are enough for the rest of wide and for the leaf.
        for (int frame = 0; frame < 5; ++frame)
            step();
        EXPECT_TRUE(TexturesAhead::holds(wide) && TexturesAhead::holds(leaf));
        EXPECT_EQ(Texture::usage().count, empty.count + 2);
        EXPECT_EQ(Texture::usage().bytes, empty.bytes + madeBytes);
    };
    const auto forget = [&](engine::Ref<Node>& scene) {
        scene = nullptr;
        step();
        TextureCache::instance().removeUnused();
    };

    // Taken as they are, shared as any cached texture; the damaged and missing pictures are named at the build alone.
    makeAhead();
    EXPECT_THAT(reports, IsEmpty());
    const std::size_t before = Image::decodings();
    engine::Ref root = loadScene("next.csb");
    ASSERT_TRUE(root);
    EXPECT_EQ(Image::decodings() - before, 0u);
    EXPECT_EQ(Texture::usage().count, empty.count + 2) << "no texture made again";
    EXPECT_THAT(reports, ElementsAre("log Cannot decode the picture torn.png"));
    EXPECT_EQ(root->find<Sprite>("wide")->size(), (Size{2048, 1024}));
    EXPECT_EQ(root->find<Sprite>("wide")->texture(), root->find<Sprite>("again")->texture());
    EXPECT_EQ(root->find<Sprite>("leaf")->size(), (Size{40, 20}));
    // The load has taken it over, so it now belongs to the scene and the cache.
    EXPECT_FALSE(TexturesAhead::holds(wide));
    forget(root);
    EXPECT_EQ(Texture::usage().count, empty.count);

    // Let go with their pixels by the load of another scene and by a scene ahead of another path.
    for (const bool byLoad : {true, false}) {
        reports.clear();
        makeAhead();
        if (byLoad) {
            engine::Ref other = loadScene("other.csb");
            // Wide and leaf went with the scene that was ahead; what remains was made by this
            // load.
            EXPECT_EQ(Texture::usage().count, empty.count + 1) << "bark alone";
            forget(other);
        } else {
            decodeSceneAhead("other.csb");
            dropSceneAhead();
        }
        EXPECT_EQ(Texture::usage().count, empty.count);
        EXPECT_EQ(Texture::usage().bytes, empty.bytes);
        EXPECT_EQ(PictureDecoder::instance().ahead().bytes, 0u);
        EXPECT_THAT(reports, IsEmpty());
    }

    // And in the middle of an upload, which is forgotten as a picture never taken.
    std::vector<std::string> forgotten;
    const Subscription forgetting =
        PictureDecoder::instance().forgotten.subscribe([&](std::string_view path) { forgotten.emplace_back(path); });
    decodeSceneAhead("next.csb");
    ASSERT_EQ(picturesAheadOnceDecoded().decoded, 3);
    // A single frame leaves wide half uploaded, which the next two checks make sure of before the
    // drop.
    step();
    ASSERT_EQ(Texture::usage().count, empty.count + 1);
    ASSERT_FALSE(TexturesAhead::holds(wide));
    dropSceneAhead();
    EXPECT_EQ(Texture::usage().count, empty.count);
    EXPECT_EQ(Texture::usage().bytes, empty.bytes);
    EXPECT_EQ(PictureDecoder::instance().ahead().bytes, 0u);
    // Pictures are named here by their full path, not by the name in the scene file.
    EXPECT_THAT(forgotten, Contains(wide));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(SceneLoader, TwoScenesAheadAreMadeTheFirstFirstAndALoadOfEitherTakesWhatTheyShareAndDropsTheRest) {
    registerReader("ProbeReader", readerOf<Probe>);
    // More than a frame's uploads, ahead of a small picture; both scenes name it.
    writeWhitePicture("wide.png", 2048, 1024);
    writeNextAndOther({SceneFile("wide").sprite("wide.png")});
    // Replaces the other.csb just written by one that shares wide with next.csb and has bark to
    // itself.
    writeAsset("other.csb", SceneFile()
                                .ofClass("Probe")
                                .add(SceneFile("bark").sprite("bark.png"))
                                .add(SceneFile("wide").sprite("wide.png"))
                                .bytes());
    const std::string wide = files::fullPath("wide.png");
    const std::string bark = files::fullPath("bark.png");
    const std::vector<std::string> both{"next.csb", "other.csb"};
    std::vector<std::string> forgotten;
    const Subscription forgetting =
        PictureDecoder::instance().forgotten.subscribe([&](std::string_view path) { forgotten.emplace_back(path); });
    const auto forget = [&](engine::Ref<Node>& scene) {
        scene = nullptr;
        step();
        TextureCache::instance().removeUnused();
    };
    const auto holdBoth = [&] {
        decodeScenesAhead(both);
        // Wide is named by both scenes but decoded once, so two decodings serve three sprites.
        ASSERT_EQ(picturesAheadOnceDecoded().decoded, 2) << "wide for the first, bark for the second";
        EXPECT_EQ(sceneAheadPath(), "next.csb");
        EXPECT_TRUE(holdsSceneAhead("other.csb"));
    };

    // One load of either scene: the decoded pictures still held when its probe is set up, and the
    // paths forgotten by then. Next.csb needs only wide, so bark goes and one is left; other.csb
    // needs both, so two are left and none is forgotten.
    struct Case {
        const char* built;
        int heldWhenBuilt;
        std::vector<std::string> forgotten;
    };
    for (const Case& load : {Case{"next.csb", 1, {bark}}, Case{"other.csb", 2, {}}}) {
        SCOPED_TRACE(load.built);
        forgotten.clear();
        holdBoth();
        step();
        // After one frame wide is still being uploaded and bark has to wait, small as it is.
        EXPECT_FALSE(TexturesAhead::holds(bark)) << "the first scene's picture is begun first";
        for (int frame = 0; frame < 5; ++frame)
            step();
        EXPECT_TRUE(TexturesAhead::holds(wide) && TexturesAhead::holds(bark));
        // Asked again, both stay as they are.
        const std::size_t before = Image::decodings();
        // Had this begun anything anew, the textures would no longer be held or the decodings
        // below would not be zero.
        decodeScenesAhead(both);
        EXPECT_TRUE(TexturesAhead::holds(wide) && TexturesAhead::holds(bark));

        engine::Ref root = loadScene(load.built);
        ASSERT_TRUE(root);
        EXPECT_EQ(Image::decodings() - before, 0u);
        EXPECT_EQ(Probe::heldWhenBuilt.decoded, load.heldWhenBuilt) << "what the other alone named went first";
        EXPECT_EQ(forgotten, load.forgotten);
        // Loading either scene ends the holding of both.
        EXPECT_FALSE(holdsSceneAhead("next.csb") || holdsSceneAhead("other.csb"));
        EXPECT_EQ(root->find<Sprite>("wide")->size(), (Size{2048, 1024}));
        forget(root);
    }

    // Kept alone, or asked for alone, a scene stays as it is, with what it shared, and the other goes; asked for behind
    // another, it comes behind it.
    holdBoth();
    const std::size_t before = Image::decodings();
    forgotten.clear();
    // Next.csb goes, but its only picture stays because other.csb names it too; hence nothing is
    // forgotten and two remain decoded.
    keepOnlySceneAhead("other.csb");
    decodeSceneAhead("other.csb");
    EXPECT_THAT(forgotten, IsEmpty());
    EXPECT_EQ(sceneAheadPath(), "other.csb");
    EXPECT_EQ(PictureDecoder::instance().ahead().decoded, 2);
    EXPECT_EQ(Image::decodings() - before, 0u);
    decodeScenesAhead(both);
    // The order asked for counts, not which was held first: next.csb comes before other.csb, which
    // was already there.
    EXPECT_EQ(sceneAheadPath(), "next.csb");
    EXPECT_EQ(picturesAheadOnceDecoded().decoded, 2);
    dropSceneAhead();
    EXPECT_EQ(PictureDecoder::instance().ahead().bytes, 0u);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(SceneLoader, MissingTruncatedAndBottomlessFilesGiveNullAndOneLine) {
    EXPECT_FALSE(loadScene("gone.csb"));
    EXPECT_THAT(reports, ElementsAre("missing file gone.csb"));

    // Each round wraps the file in another node. The result is a whole file whose nesting alone
    // has it refused.
    SceneFile deep;
    for (int level = 0; level < 100; ++level)
        deep = SceneFile().add(deep);
    const std::string whole = SceneFile("root").add(SceneFile("child")).bytes();
    // Nothing at all, a few bytes, half a file, plain text and the deep one: all give the same
    // single line.
    for (const std::string& bytes : {std::string(), whole.substr(0, 5), whole.substr(0, whole.size() / 2),
                                     std::string("<not a scene file at all>"), deep.bytes()}) {
        reports.clear();
        EXPECT_FALSE(loadBytes(bytes));
        EXPECT_THAT(reports, ElementsAre("log Damaged scene file: scene.csb"));
    }
}

TEST_F(SceneLoader, NoCorruptByteCrashesIt) {
    // The label in the file needs a font to be built.
    installFont();
    const std::string whole =
        SceneFile("root").add(SceneFile().label("a").sized({9, 9})).add(SceneFile().sprite("a.png")).bytes();
    int refused = 0;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Every byte of the file is replaced in turn by a zero, a small and a large value, which
        // bend offsets and lengths in different ways.
        for (const char value : {'\x00', '\x05', '\xff'}) {
            std::string bytes = whole;
            bytes[at] = value;
            // A changed byte may still leave a scene that loads, so either outcome is accepted
            // here; what counts is coming back at all.
            refused += loadBytes(bytes) == nullptr;
        }
    }
    // Shows that some changes did reach the loader's checks.
    EXPECT_GT(refused, 0);
}

TEST_F(SceneLoader, TheLayoutPassFollowsTheRootsSizeDownTheTree) {
    auto knob = SceneFile("knob").at({1, 7});
    knob.stored.placement = std::make_unique<format::PlacementT>();
    knob.stored.placement->x = 1.f;
    // The placement has no y, so the 99 goes unused and the knob keeps its stored 7.
    knob.stored.placement->offset = std::make_unique<format::Pair>(-10, 99);
    auto bar = SceneFile("bar").sized({1, 30}).add(knob);
    bar.stored.placement = std::make_unique<format::PlacementT>();
    bar.stored.placement->y = 0.25f;
    bar.stored.placement->width = 0.5f;

    Node* root = load(SceneFile().add(bar));
    root->setSize({600, 800});
    layOut(*root);
    // A quarter of 800 is 200 and half of 600 is 300; the x of 0 and the height of 30 have no
    // placement and stay as stored.
    EXPECT_EQ(root->find("bar")->boundingBox(), (Rect{{0, 200}, {300, 30}}));
    // The whole of the bar's new width less 10 is 290. Worked out before the bar was laid out,
    // with its stored width of 1, it would be -9, so parents must come before children.
    EXPECT_EQ(root->find("bar/knob")->position(), (Vec2{290, 7}));
}

TEST_F(SceneLoader, TheFactoryMakesRegisteredClassesOnly) {
    registerClass<Lamp>("Lamp");
    EXPECT_TRUE(dynamic_cast<Lamp*>(createByClassName("Lamp")));
    // That the class exists is not enough: a name that was not registered gives null.
    EXPECT_FALSE(createByClassName("Room"));
}

} // namespace
