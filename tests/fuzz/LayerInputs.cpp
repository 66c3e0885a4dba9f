/*
 * Feeds raw bytes to the engine's parsers and then uses what they made, so that bad data shows up
 * in use as well as in reading. A target's preparation runs first and sets up a temporary asset
 * root; its feed mostly writes the bytes to a fixed path below that root and loads them from
 * there. Input that a parser refuses is no fault in itself; a fault is a broken promise, such as
 * text that reads back changed. The folder, the director's scene and the effects' system last from
 * one input to the next, so the feeds tidy up after themselves.
 */
#include "fuzz/Inputs.h"

#include "audio/Bank.h"
#include "audio/FMOD.h"
#include "audio/Output.h"
#include "audio/Studio.h"
#include "base/Log.h"
#include "base/MainThread.h"
#include "device/Host.h"
#include "files/FileSystem.h"
#include "files/PropertyList.h"
#include "files/Settings.h"
#include "loader/SceneLoader.h"
#include "particles/ParticleSystem.h"
#include "render/Image.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"
#include "skeleton/Atlas.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Empty until prepareFolder has run, which is also how that function knows whether it has.
fs::path root;

void putPicture(const fs::path& path) {
    fs::create_directories(path.parent_path());
    png_image image{.version = PNG_IMAGE_VERSION, .width = 8, .height = 8, .format = PNG_FORMAT_RGBA};
    const std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image), 200);
    png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
}

// An atlas may name any path as a page. Only a bare name such as "page.png" gets a picture made
// for it; "../page.png" would be written outside the skeleton's folder.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// The static's initialiser runs once, however often the target is prepared. sceneFile hangs the
// nodes it loads into the scene that is put in place here.
void prepareScene() {
    static const bool prepared = [] {
        prepareFolder();
        // The scenes' seeds name the sample book's pictures and skeletons.
        files::addSearchPath(BOOK_SAMPLE_DIR);
        Director::instance().replaceScene(create<Scene>());
        Director::instance().step(0);
        return true;
    }();
    (void)prepared;
}

// These lie beside the fuzz.plist that spriteSheet and particleFile write, so that an input naming
// fuzz.png finds a picture.
void preparePictures() {
    prepareFolder();
    putPicture(root / "Sheets/fuzz.png");
    putPicture(root / "Particles/fuzz.png");
}

/// A short mono tone as 16-bit WAV, whatever the file's ending says: the decoder goes by the contents.
void putSound(const fs::path& path) {
    constexpr std::uint32_t rate = 8000, frames = 400;
    std::string bytes;
    // Writes the lowest byte first, as WAV requires: 836 is 0x344, so in four bytes it becomes 44
    // 03 00 00.
    const auto add = [&bytes](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes += static_cast<char>(value >> (8 * byte) & 0xff);
    };
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 for the rest of the header and 2 * 400
    // for the samples make 836.
    add(36 + 2 * frames, 4);
    bytes += "WAVEfmt ";
    // In order: the length of this chunk, PCM, one channel, the sample rate, bytes per second (2 *
    // 8000), bytes per frame and bits per sample.
    add(16, 4), add(1, 2), add(1, 2), add(rate, 4), add(2 * rate, 4), add(2, 2), add(16, 2);
    bytes += "data";
    add(2 * frames, 4);
    // The cast to 16 unsigned bits keeps a negative sample's two's complement pattern, so -1 is
    // stored as ff ff.
    for (std::uint32_t frame = 0; frame < frames; ++frame)
        add(static_cast<std::uint16_t>(std::lround(8000 * std::sin(frame * 0.3))), 2);
    put(path, bytes);
}

void prepareMusic() {
    prepareFolder();
    // The names that the sample book's banks give; the rest of what a bank names is missing.
    for (const char* name : {"track0.ogg", "track1.ogg", "track2.ogg", "p62_volume.ogg"})
        putSound(root / "BSO" / name);
}

/// The effects' system, as the book has one for the whole process.
FMOD::System effects;

void prepareSound() {
    prepareFolder();
    // Preparing again keeps the system there is, which soundFile shares over all its inputs.
    if (!effects) {
        effects = FMOD::System_Create();
        effects.init(4);
    }
}

/// Whether every key and text in it is one that a property list keeps as it is.
bool isKeptAsItIs(const Value& value) {
    if (value.is<Dictionary>())
        return std::ranges::all_of(value.asDictionary(),
                                   [](const auto& item) { return keepsText(item.first) && isKeptAsItIs(item.second); });
    if (value.is<Array>())
        return std::ranges::all_of(value.asArray(), isKeptAsItIs);
    // A value that is neither a container nor a string has no text to lose, so it passes.
    return !value.is<std::string>() || keepsText(value.asString());
}

Fault propertyList(std::string_view bytes) {
    const auto value = parsePropertyList(bytes);
    if (!value)
        return {};
    // What the settings and caches write must read back as it was. A text that XML cannot hold is written with
    // U+FFFD in its place once, and from then on reads back as it was.
    const std::string written = formatPropertyList(*value);
    const auto again = parsePropertyList(written);
    if (!again)
        return "a written property list does not parse:\n" + written;
    const std::string rewritten = formatPropertyList(*again);
    // If every text is kept, the two written forms must match byte for byte. If some were
    // replaced, the first writing may differ from the input, so the values read from the first and
    // second writing are compared instead. A second writing that does not parse also counts as a
    // difference.
    if (isKeptAsItIs(*value) ? rewritten != written : parsePropertyList(rewritten) != again)
        return "a written property list reads back otherwise:\n" + written;
    return {};
}

Fault settingsFile(std::string_view bytes) {
    const std::string path = (root / "data/settings.plist").string();
    // A copy left by an earlier input would be mistaken for one made now.
    fs::remove(path + ".damaged");
    put(path, bytes);
    // Holds what XML treats specially: markup, quotes, a carriage return, a control character and
    // a space at the end.
    const std::string stored = "a <b> & \"c\"\r\n\x01 ";
    {
        Settings store(path);
        (void)store.value("currentPage").asInt();
        (void)store.value("music", true).asBool();
        store.set("fuzz", stored);
    }
    // The first store may rightly have set the input aside as damaged. Only a copy that appears
    // after this point speaks against the file the store itself wrote.
    fs::remove(path + ".damaged");
    const Settings store(path);
    if (fs::exists(path + ".damaged"))
        return "the store does not read the file it wrote";
    // A control character is one that XML 1.0 does not allow: it comes back as U+FFFD.
    if (store.value("fuzz").asString() != "a <b> & \"c\"\r\n\uFFFD ")
        return "a value set is not read back";
    return {};
}

Fault particleFile(std::string_view bytes) {
    put(root / "Particles/fuzz.plist", bytes);
    const Ref<ParticleSystem> system = ParticleSystem::fromFile("Particles/fuzz.plist");
    if (system) {
        system->prewarm(20, Seconds(1.0 / 30));
        (void)system->boundingBox();
    }
    endFrame();
    return {};
}

Fault spriteSheet(std::string_view bytes) {
    put(root / "Sheets/fuzz.plist", bytes);
    SpriteFrameCache sheets;
    if (sheets.addSheet("Sheets/fuzz.plist")) {
        // The cache is asked for the names found in a separate reading of the same bytes; a name
        // it does not know is passed over.
        const Value sheet = parsePropertyList(bytes).value_or(Value());
        for (const auto& [name, entry] : sheet["frames"].asDictionary())
            if (const auto frame = sheets.find(name)) {
                const Ref<Sprite> sprite = Sprite::fromFrame(*frame);
                if (sprite)
                    (void)sprite->boundingBox();
            }
    }
    endFrame();
    return {};
}

Fault sceneFile(std::string_view bytes) {
    put(root / "fuzz.csb", bytes);
    const Ref<Node> scene = loadScene("fuzz.csb");
    if (scene) {
        // The nodes take part in one step of the running scene and are then taken out, so that the
        // next input does not run beside them.
        Director::instance().runningScene()->addChild(scene);
        Director::instance().step(1.0f / 30);
        scene->removeFromParent();
    }
    endFrame();
    return {};
}

Fault atlasText(std::string_view bytes) {
    const auto atlas = Atlas::parse(bytes, "fuzz.atlas");
    if (!atlas)
        return {};
    for (const auto& [name, region] : atlas->regions) {
        // The page is an index into the pages, so it must be below their number: with two pages,
        // only 0 and 1 will do.
        if (region.page >= atlas->pages.size())
            return "region " + name + " lies on a page that is not there";
        (void)atlas->textureCoordinates(region, {});
        (void)atlas->textureCoordinates(region, {region.original.width, region.original.height});
    }
    return {};
}

Fault skeletonFiles(std::string_view bytes) {
    // Without a separator the whole input is the atlas and the JSON is empty, because substr with
    // npos takes everything.
    const std::size_t split = bytes.find(skeletonSeparator);
    const std::string_view atlasText = bytes.substr(0, split);
    const std::string_view json = split == std::string_view::npos ? "" : bytes.substr(split + 1);
    const fs::path folder = root / "Spines";
    put(folder / "fuzz.atlas", atlasText);
    put(folder / "fuzz.json", json);

    // Every page the atlas names is there, so that the skeleton itself is what gets read.
    const auto atlas = Atlas::parse(atlasText, "fuzz.atlas");
    if (!atlas)
        return {};
    for (const Atlas::Page& page : atlas->pages) {
        std::error_code unusable;
        // The error code keeps a name that the file system cannot take, such as one too long, from
        // throwing. A file that is merely absent leaves the code clear, so its picture is made.
        if (isPlainName(page.file) && !fs::exists(folder / page.file, unusable) && !unusable)
            putPicture(folder / page.file);
    }

    const Ref<Skeleton> skeleton = Skeleton::load("Spines/fuzz.json", "Spines/fuzz.atlas");
    if (skeleton) {
        // A page without a size gets 8 x 8, the size of the pictures that putPicture writes. The
        // data is parsed a second time here to learn the names of the skins and animations.
        Atlas sized = *atlas;
        for (Atlas::Page& page : sized.pages)
            if (page.size.width == 0 || page.size.height == 0)
                page.size = {8, 8};
        const auto data = SkeletonData::parse(json, sized, "fuzz.json");
        if (!data)
            return "the skeleton loads but its data does not parse";
        for (const auto& skin : data->skins)
            skeleton->setSkin(skin.name);
        for (const auto& animation : data->animations) {
            skeleton->play(0, animation.name, true);
            skeleton->queue(1, animation.name, 0.1s);
            // The steps include standing still, going back and a jump of three seconds, each taken
            // with one animation looping on track 0 and the same one queued on track 1.
            for (const float step : {0.0f, 0.25f, 1.0f, -0.1f, 3.0f}) {
                skeleton->step(Seconds(step));
                (void)skeleton->boundingBox();
                (void)skeleton->hitZoneAt({});
            }
        }
    }
    endFrame();
    return {};
}

Fault musicBank(std::string_view bytes) {
    put(root / "BSO/fuzz.bank", bytes);
    // A budget of no channels: the music still opens and follows its files, but nothing is left playing for the
    // inputs after it.
    const auto system = FMOD::Studio::System::create();
    system.initialize(0);
    const auto loaded = system.loadBankFile("BSO/fuzz.bank");
    const auto bank = audio::Bank::parse(std::string(bytes), (root / "BSO/").string());
    // Both read the same bytes, so one may not accept a bank that the other refuses.
    if ((loaded == FMOD::Studio::LoadResult::Loaded) != bank.has_value())
        return "the system and the parser disagree on whether the bank is well formed";
    if (!bank)
        return {};

    for (const auto& [path, scoreName] : bank->events) {
        const auto score = bank->scores.find(scoreName);
        const auto description = system.getEvent(path);
        // An event must be found exactly when the score it names is in the bank.
        if (static_cast<bool>(description) != (score != bank->scores.end()))
            return "event " + path + " is not found as its bank says";
        if (!description)
            continue;
        const auto event = description.createInstance();
        event.start();
        // The values go below zero and far up to 1e30, and each must come back exactly as set, not
        // clamped to a range.
        for (const float value : {0.0f, 1.0f, 2.5f, -1.0f, 1e30f, 0.25f}) {
            for (const std::string& name : score->second.parameters) {
                // The name is looked up in capitals, so the lookup must ignore case. The unsigned
                // char in the lambda matters: toupper is undefined for negative values.
                std::string shouted = name;
                std::ranges::transform(shouted, shouted.begin(), [](unsigned char c) { return std::toupper(c); });
                const auto parameter = event.getParameter(shouted);
                if (!parameter)
                    return "parameter " + name + " is not found in its score";
                parameter.setValue(value);
                if (parameter.getValue() != value)
                    return "parameter " + name + " does not keep its value";
            }
            system.update();
        }
    }
    return {};
}

Fault soundFile(std::string_view bytes) {
    put(root / "Sounds/fuzz.ogg", bytes);
    const FMOD::OwnedSound sound(effects.createSound("Sounds/fuzz.ogg"));
    if (!sound)
        return {};
    // Once through and once as a loop, side by side; the sound's release stops both.
    (void)effects.playSound(sound);
    static_cast<FMOD::Sound>(sound).setMode(FMOD_LOOP_NORMAL);
    (void)effects.playSound(sound);
    effects.update();
    std::vector<float> mix(2 * 4096);
    for (int block = 0; block < 6; ++block) {
        audio::render(mix);
        // A NaN fails both comparisons, so it is caught as well.
        if (!std::ranges::all_of(mix, [](float sample) { return sample >= -1 && sample <= 1; }))
            return "the mix holds a sample beyond full scale";
    }
    return {};
}

Fault picture(std::string_view bytes) {
    const auto image = Image::decode(bytes);
    if (!image)
        return {};
    // A downloaded picture is refused by its header, which must not promise less than it holds.
    if (Image::measure(bytes) != std::pair{image->width(), image->height()})
        return "a picture decodes to another size than its header gives";
    if (image->width() <= 0 || image->height() <= 0)
        return "a picture without pixels decodes";
    // Premultiplied colour is scaled by alpha and cannot exceed it: a red of 120 with an alpha of
    // 100 is a fault.
    for (int y = 0; y < image->height(); ++y)
        for (const Rgba pixel : image->row(y))
            if (pixel.r > pixel.a || pixel.g > pixel.a || pixel.b > pixel.a)
                return "a pixel is not premultiplied";
    return {};
}

} // namespace

const fs::path& folder() {
    return root;
}

void prepareFolder() {
    if (!root.empty())
        return;
    // mkdtemp replaces the X's in place, so it needs a string it can write to.
    std::string made = (fs::temp_directory_path() / "book-fuzz-XXXXXX").string();
    root = mkdtemp(made.data());
    // Registered after root was constructed, so it runs before root is destroyed. It runs at a
    // normal exit only; a crash leaves the folder behind.
    std::atexit([] { fs::remove_all(root); });
    setObserver([](std::string_view, std::string_view) {});
    host().assetRoot = root.string();
    host().dataFolder = (root / "data").string();
    fs::create_directories(root / "data");
}

// Truncating matters because inputs reuse the same path: a shorter one must not keep the tail of
// the last.
void put(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The posted work runs first, so that whatever it leaves held by the frame is released too.
void endFrame() {
    runPostedWork();
    releaseFrameHolds();
}

const std::vector<Target>& layerTargets() {
    static const std::vector<Target> all{
        {"property-list", propertyList, prepareFolder},
        {"settings", settingsFile, prepareFolder},
        {"particles", particleFile, preparePictures},
        {"sprite-sheet", spriteSheet, preparePictures},
        {"scene", sceneFile, prepareScene},
        {"atlas", atlasText, prepareFolder},
        {"skeleton", skeletonFiles, prepareFolder},
        {"music-bank", musicBank, prepareMusic},
        {"sound", soundFile, prepareSound},
        {"picture", picture, prepareFolder},
    };
    return all;
}

} // namespace fuzz
