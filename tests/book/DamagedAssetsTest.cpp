/*
 * Breaks one file at a time and checks that the book names it and that the reader can still turn
 * pages. Assets are damaged in a temporary mirror of the sample book, which is then opened in
 * place of the sample; stored data is damaged in a temporary data folder. A third group renames or
 * removes the animation, event or node that a page waits for. The tables describe the cases, and
 * the parameterised tests run the same steps over them: prepare the folder, start the book, reach
 * the asset, look at the trace, turn on.
 */
#include "Core/QORManager.h"
#include "Model/QORBookModel.h"
#include "files/PropertyList.h"
#include "support/Book.h"
#include "support/Damage.h"
#include "support/TemporaryFolder.h"
#include "support/Unreadable.h"

#include <scene_generated.h>

using namespace testing;

namespace {

namespace fs = std::filesystem;

/// The first picture or emitter file that the scene names, depth first, whose path ends so.
std::string firstFileIn(const std::string& scene, std::string_view ending) {
    // The nodes point into this buffer, so it has to outlive the search.
    const std::string bytes = bytesOf(fs::path(BOOK_SAMPLE_DIR) / scene);
    // An explicit stack of nodes still to visit, starting with the root.
    std::vector<const engine::format::Node*> open{engine::format::GetNode(bytes.data())};
    while (!open.empty()) {
        const auto* node = open.back();
        open.pop_back();
        // Stays null for nodes of other kinds and for those that name no file; the check below
        // passes over them.
        const flatbuffers::String* file = nullptr;
        if (const auto* sprite = node->content_as_Sprite())
            file = sprite->image();
        else if (const auto* particles = node->content_as_Particles())
            file = particles->file();
        if (file && file->string_view().ends_with(ending))
            return file->str();
        // Children are pushed in order and taken from the back, so the last child's branch is
        // searched before those of its siblings.
        if (node->children())
            for (const auto* child : *node->children())
                open.push_back(child);
    }
    // Without a match the case would have nothing to damage, so it fails here with the scene's
    // name.
    throw std::runtime_error(fmt::format("{} names no {} file", scene, ending));
}

std::string storyScene(int page) {
    return fmt::format("QOR/escenas/ipad/greyfallow/greyfallow_p{}_ipad.csb", page);
}

/// One kind of asset, the story page that uses it (entered by turning from the page before) and what the reader
/// does there to make the page use it.
struct Asset {
    // Printed by PrintTo as the name of the case.
    const char* kind;
    int page;
    // A function rather than a string, because some entries have to read a scene of the sample
    // book first; that work, and any exception from it, then belongs to the running test and not
    // to the building of the table.
    std::function<std::string()> file;
    const char* use = "wait 1";
    // Played to enter `page` from the one before, and again to leave it unless `leave` is set.
    const char* turn = "read-on 20; await rest";
    /// Without it there is no book to go on with.
    bool holdsTheBook = false;
    int chapter = 2;
    /// A page may do without it by design, so that its absence is quiet.
    bool optional = false;
    /// How the reader leaves the page afterwards, and by how many pages.
    const char* leave = nullptr;
    // Added to `page` to give the page expected after leaving; -1 where the reader goes back.
    int leaveBy = 1;
};

constexpr const char* holdTheWindow = "down 768 950; wait 1; up; wait 1";
// Closes the menu again, so that the page is in front when the reader goes on to leave it.
constexpr const char* openTheMenu = "press menuButton; wait 1.3; press closeMenuButton; wait 1.5";
constexpr const char* moveTheLight = "down 600 900; move 900 1200; wait 1; up; wait 1";

// The entries are filled by position, so one that needs a late field has to repeat the defaults
// before it: Links spells out the turn and `false` only to reach chapter 4. Inserting a field in
// the middle of Asset shifts them all.
const Asset assets[] = {
    {"Scene", 33, [] { return storyScene(33); }},
    {"Skeleton", 33, [] { return std::string("Spines/grevel/p33/spine_grevel_p33_window.json"); }, holdTheWindow},
    {"Atlas", 33, [] { return std::string("Spines/grevel/p33/spine_grevel_p33_window.atlas"); }, holdTheWindow},
    {"SkeletonPicture", 33, [] { return std::string("Spines/grevel/p33/spine_grevel_p33_window.png"); }, holdTheWindow},
    {"Png", 49, [] { return firstFileIn(storyScene(49), ".png"); }},
    {"Jpeg", 33, [] { return firstFileIn(storyScene(33), ".jpg"); }},
    {"Text", 33, [] { return std::string("Texts/ipad/greyfallow/text_greyfallow_ipad_p33_en.png"); }},
    {"Thumbnail", 33, [] { return std::string("Menu/Miniaturas/mini_greyfallow_p33_ipad.jpg"); }, openTheMenu},
    {"Font", 33, [] { return std::string("fonts/book.otf"); }, openTheMenu},
    {"BlurShader", 33, [] { return std::string("TextureBlur.fsh"); }, openTheMenu},
    {"MenuScene", 33, [] { return std::string("QOR/ui/menu/menu_ipad.csb"); }, "press menuButton; wait 1.3"},
    {"Particles", 32, [] { return firstFileIn(storyScene(32), ".plist"); }},
    {"ParticleTexture", 32,
     [] {
         // The texture's name stands in the emitter's own property list. Both are read from the
         // sample book, not from the mirror, so damage cannot affect the lookup.
         const std::string emitter = firstFileIn(storyScene(32), ".plist");
         return "Particles/" + engine::readPropertyList((fs::path(BOOK_SAMPLE_DIR) / emitter).string())
                                   .asDictionary()
                                   .at("textureFileName")
                                   .asString();
     }},
    {"Effect", 44, [] { return std::string("FX/greyfallow/fx_greyfallow_p44_grito.mp3"); }, "wait 2"},
    {"Loop", 79, [] { return std::string("FX/greyfallow/fx_greyfallow_p79_forest.ogg"); }, "wait 2"},
    {"NormalMap", 49, [] { return std::string("default_NRM.png"); }, moveTheLight},
    {"LightShader", 49, [] { return std::string("pointlight.frag"); }, moveTheLight},
    {"MusicBank", 33, [] { return std::string("BSO/MasterBank.bank"); }},
    {"MusicNames", 33, [] { return std::string("BSO/MasterBank.strings.bank"); }},
    {"MusicTrack", 33, [] { return std::string("BSO/track5.ogg"); }},
    {"BookModel", 33, [] { return std::string("Plist/BookModel-ipad.plist"); }, "", "", true},
    {"Labels", 33, [] { return std::string("Plist/LabelStrings.plist"); }, openTheMenu},
    {"Links", 4, [] { return std::string("QORAppsLinks.plist"); }, "tap 420 820; wait 0.5", "read-on 20; await rest",
     false, 4},
    {"SpriteSheet", 5, [] { return std::string("spinner/activityindicator.plist"); }, "wait 1",
     "read-on 20; await rest", false, 4},
    {"SheetPicture", 5, [] { return std::string("spinner/activityindicator.png"); }, "wait 1", "read-on 20; await rest",
     false, 4},
    // Without page controls there is no arrow to press.
    {"Buttons", 33, [] { return std::string("QOR/ui/buttons/buttons_ipad.csb"); }, "wait 1",
     "swipe 1300 1000 200 1000 0.3; await rest"},
    {"Dialog", 30, [] { return std::string("Texts/ipad/greyfallow/dialog_1_greyfallow_ipad_p30_en.png"); }, "wait 1",
     "read-on 20; await rest", false, 2, true},
    // The last page of the book: the reader can only go back.
    {"SharedText", 6, [] { return std::string("Texts/ipad/z.commons/endOfVolume_en.png"); }, "wait 1",
     "read-on 20; await rest", false, 4, false, "swipe 200 1000 1300 1000 0.3; await rest", -1},
    {"ChapterPicture", 33, [] { return std::string("Menu/chapterImages/chapterImage_greyfallow_ipad.png"); },
     openTheMenu},
    {"TurnSound", 33, [] { return std::string("FX/interface/FX_turnPageForward.mp3"); }},
    // Played before the first page, at every start.
    {"IntroSkeleton", 33, [] { return std::string("Spines/miscelaneo/spine_intro_p1.json"); }},
    {"IntroAtlas", 33, [] { return std::string("Spines/miscelaneo/spine_intro_p1.atlas"); }},
    {"MaskScene", 11, [] { return std::string("QOR/utils/QORMask.csb"); }},
};

// The parameter pairs an asset with one way of damaging it.
class DamagedAssets : public Book, public WithParamInterface<std::tuple<Asset, Damage>> {
protected:
    void turnOn() { play(std::get<0>(GetParam()).turn); }
    void leave() {
        const Asset& asset = std::get<0>(GetParam());
        // Leaving repeats the turn that led to the page, unless the asset has a script of its own.
        play(asset.leave ? asset.leave : asset.turn);
    }

    static QORManager& manager() { return *QORManager::sharedQORManager(); }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Asset.
void PrintTo(const Asset& asset, std::ostream* out) {
    *out << asset.kind;
}

} // namespace

// Opens the book one page early, turns to the page that uses the damaged file, uses it and leaves
// again; the page number is checked after both turns.
TEST_P(DamagedAssets, AreNamedInTheLogAndTheReaderGoesOn) {
    const auto& [asset, how] = GetParam();
    allowMissing();
    const TemporaryFolder tree;
    tree.mirror(BOOK_SAMPLE_DIR);
    const std::string file = asset.file();
    // The bytes are taken from the sample book, so the damage always starts from the whole file.
    damage(tree / file, bytesOf(fs::path(BOOK_SAMPLE_DIR) / file), how);

    // For an asset on page 33 the book opens on page 32, and turnOn then enters 33.
    const Opening opening{.chapter = asset.chapter, .page = asset.page - 1, .assets = tree.path()};
    if (asset.holdsTheBook) {
        // Such a file stops the start itself, and the exception has to name it; with no book open,
        // the remaining steps cannot run.
        EXPECT_THAT([&] { start(opening); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
        return;
    }
    start(opening);
    play("await rest");
    turnOn();
    play(asset.use);
    EXPECT_EQ(manager().bookModel->getCurrentPage(), asset.page);
    // Only the absence of an optional file may go unmentioned; truncated or corrupted, it has to
    // be named like the others.
    if (!asset.optional || how != Damage::Missing) {
        EXPECT_TRUE(namesFile(trace, file)) << file;
    }

    // The turn onto the page has left a page entry too; after the mark, only leaving can supply
    // the one expected below.
    mark();
    leave();
    EXPECT_THAT(trace, Has("page"));
    // Page 33 leads to 34, while SharedText on page 6 goes back to 5.
    EXPECT_EQ(manager().bookModel->getCurrentPage(), asset.page + asset.leaveBy);
}

// Combine runs each asset with each of the three kinds of damage.
INSTANTIATE_TEST_SUITE_P(Book, DamagedAssets,
                         Combine(ValuesIn(assets), Values(Damage::Missing, Damage::Truncated, Damage::Corrupted)),
                         caseName<Asset>);

namespace {

/// A file of the data folder as the book leaves it; missing, each is what a first run finds.
struct Kept {
    const char* kind;
    // Relative to the data folder; it may include a subfolder, as RemoteAds does.
    const char* file;
    engine::Value content;
    /// In place of the content, for a file that is no property list.
    const char* text = nullptr;

    // The text wins wherever it is set, and the content is then ignored, as in ReadingLog, which
    // leaves it empty.
    std::string bytes() const { return text ? text : engine::formatPropertyList(content); }
};

// The order counts: the BookStores cases at the end pick the first and the last entry by position,
// so a new one belongs in between.
const Kept kept[] = {
    {"Settings", "settings.plist",
     engine::Dictionary{{"currentChapter", "2"}, {"currentPage", "33"}, {"swipe", "true"}, {"music", "true"}}},
    {"Banners", "banners.plist",
     engine::Dictionary{{"version", 2},
                        {"banner_images",
                         engine::Dictionary{{"sequel", engine::Dictionary{{"file_name", "sequel.jpg"},
                                                                          {"link", "https://example.org/sequel"},
                                                                          {"source", "https://example.org/s.jpg"}}}}}}},
    {"RemoteAds", "remoteAds/remoteAds.plist",
     engine::Dictionary{{"language", "en"},
                        {"book_end", engine::Dictionary{{"ad name", "sequel"},
                                                        {"version", 1},
                                                        {"link a", "https://example.org/a"},
                                                        {"link b", "allapps"},
                                                        {"link c", "https://example.org/c"},
                                                        {"link d", "https://example.org/d"},
                                                        {"path", "remoteAds/book_end.jpg"}}}}},
    {"ReadingLog", "tracking_log_stacked.json", {}, R"({"userCode":7,"sections":5,"seconds":12.5,"idBook":1,"bio":1})"},
};

class DamagedData : public Book, public WithParamInterface<std::tuple<Kept, Damage>> {};

void PrintTo(const Kept& file, std::ostream* out) {
    *out << file.kind;
}

} // namespace

// The menu is opened and closed before the log is read, so a file that is first needed there has
// been asked for as well.
TEST_P(DamagedData, IsNamedInTheLogAndTheBookStillOpensAndTurns) {
    const auto& [file, how] = GetParam();
    const TemporaryFolder data;
    // An empty file is put in place first, in its subfolder if it has one, and the damaged bytes
    // then go to the same path.
    data.put(file.file, "");
    damage(data / file.file, file.bytes(), how);

    start({.dataFolder = data.path()});
    play("await rest; press menuButton; wait 1.3; press closeMenuButton; wait 1.5");
    // Compares the bare file name, so remoteAds/remoteAds.plist only has to appear as
    // remoteAds.plist, whatever folder the log puts before it.
    EXPECT_THAT(trace.of("log"), Contains(HasSubstr(fs::path(file.file).filename().string())));
    mark();
    play("read-on 20; await rest");
    EXPECT_THAT(trace, Has("page"));
}

INSTANTIATE_TEST_SUITE_P(Book, DamagedData, Combine(ValuesIn(kept), Values(Damage::Truncated, Damage::Corrupted)),
                         caseName<Kept>);

namespace {

/// The tree's file with a quoted name renamed wherever it stands: an animation, or an event with its keys.
void renameIn(const TemporaryFolder& tree, const std::string& file, const std::string& name) {
    std::string text = bytesOf(fs::path(BOOK_SAMPLE_DIR) / file);
    // With its quotes the name matches only as a whole: "tap" is found, while "tap1" and
    // "tap_renamed" are left alone.
    const std::string quoted = '"' + name + '"';
    const std::string renamed = fmt::format("\"{}_renamed\"", name);
    std::size_t at = text.find(quoted);
    // A name that is not there would leave the file intact and the case without meaning.
    if (at == std::string::npos)
        throw std::runtime_error(fmt::format("{} holds no {}", file, quoted));
    // The search goes on behind the inserted text, so each place is renamed once and the loop
    // ends.
    for (; at != std::string::npos; at = text.find(quoted, at + renamed.size()))
        text.replace(at, quoted.size(), renamed);
    tree.put(file, text);
}

bool removeNode(engine::format::NodeT& parent, std::string_view name) {
    // Takes out all direct children of that name, with everything below them. Only if there are
    // none does the search go deeper, and any_of then stops at the first branch that held one. The
    // parent's own name is not looked at.
    if (std::erase_if(parent.children, [name](const auto& child) { return child->name == name; }) > 0)
        return true;
    return std::ranges::any_of(parent.children, [name](const auto& child) { return removeNode(*child, name); });
}

/// The tree's scene without the first node of that name, with all it holds.
void removeFromScene(const TemporaryFolder& tree, const std::string& scene, std::string_view name) {
    const std::string bytes = bytesOf(fs::path(BOOK_SAMPLE_DIR) / scene);
    // UnPack returns a newly allocated tree that the caller owns, hence the unique_ptr; unlike the
    // packed buffer, it can be edited.
    const std::unique_ptr<engine::format::NodeT> root(engine::format::GetNode(bytes.data())->UnPack());
    if (!removeNode(*root, name))
        throw std::runtime_error(fmt::format("{} has no node {}", scene, name));
    flatbuffers::FlatBufferBuilder builder;
    engine::format::FinishNodeBuffer(builder, engine::format::Node::Pack(builder, root.get()));
    // Pointer and size go together, because the packed scene is binary and may contain zero bytes.
    tree.put(scene, {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()});
}

/// An act that its page waits for before it lets the reader on, made impossible, and what the trace says of it.
struct MissingAct {
    const char* kind;
    int page;
    /// A skeleton whose animation or event `name` is renamed, or that is removed without a name; or a scene, whose node
    /// `name` is taken out.
    std::string file;
    // Never null, since damage reads its first character; empty means that the whole file is
    // removed.
    const char* name;
    // Has to equal an entry of the trace's missing list, kind first, as in "event title".
    const char* missing;
    standin::DeviceClass device = standin::DeviceClass::Tablet;

    // The ending is tested first, so a scene always loses a node and is never deleted; an empty
    // name counts only for other files.
    void damage(const TemporaryFolder& tree) const {
        if (file.ends_with(".csb"))
            removeFromScene(tree, file, name);
        else if (*name)
            renameIn(tree, file, name);
        else
            fs::remove(tree / file);
    }
};

// An animation or event name has to occur in its file and a node name in its scene; otherwise the
// preparation throws.
const MissingAct missingActs[] = {
    {"BackdropStep", 1, "Spines/grevel/p1/spine_grevel_p1_backg.json", "tap1", "animation tap1"},
    // The title then comes when the backdrop's title step ends.
    {"TitleEvent", 1, "Spines/grevel/p1/spine_grevel_p1_backg.json", "title", "event title"},
    {"PhoneTitleEvent", 1, "Spines/grevel/p1/spine_grevel_p1_backg.json", "title", "event title",
     standin::DeviceClass::Phone},
    {"TitleReveal", 1, "Spines/grevel/p1/spine_grevel_p1_title.json", "tap", "animation tap"},
    // Its first step only waits; the ones after it find no skeleton.
    {"PhoneBackdrop", 1, "Spines/grevel/p1/spine_grevel_p1_backg.json", "",
     "file Spines/grevel/p1/spine_grevel_p1_backg.json", standin::DeviceClass::Phone},
    {"Knock", 6, "Spines/grevel/p6/spine_grevel_p6_corley_house.json", "tap", "animation tap"},
    {"PitMove", 50, "Spines/grevel/p50/spine_grevel_p50_dallow_pit_back.json", "tap1", "animation tap1"},
    {"PitFigure", 50, storyScene(50), "spine_dallow", "node spine_dallow"},
    {"Scare", 60, "Spines/grevel/p60/spine_grevel_p60_corley.json", "tap", "animation tap"},
    {"Darkening", 73, "Spines/grevel/p73/spine_grevel_p73_darken.json", "start2", "animation start2"},
};

class MissingActs : public Book, public WithParamInterface<MissingAct> {};

} // namespace

// The page hears from the view all the same, so the forward arrow still leaves it.
TEST_P(MissingActs, StillCallTheirPageBack) {
    const MissingAct& act = GetParam();
    allowMissing();
    const TemporaryFolder tree;
    tree.mirror(BOOK_SAMPLE_DIR);
    // Has to follow the mirroring, since it changes or removes files of the mirror.
    act.damage(tree);

    openStory(act.page, {.device = act.device, .assets = tree.path()});
    // Taken before reading on, so that the expected place is worked out from where the page really
    // opened.
    const Place before = placeNow();
    play("read-on 60; await rest");
    EXPECT_EQ(placeNow(), placeAfter(before));
    EXPECT_THAT(trace.missing(), Contains(act.missing));
}

// The kind becomes part of the test's name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Book, MissingActs, ValuesIn(missingActs),
                         [](const TestParamInfo<MissingAct>& info) { return std::string(info.param.kind); });

// Without its event, what the event would start comes as the animation ends, and not before.
TEST_F(Book, AnActWithoutItsEventTakesEffectWhenItsAnimationEnds) {
    allowMissing();
    const TemporaryFolder tree;
    tree.mirror(BOOK_SAMPLE_DIR);
    // Only the event goes; the tap animation that would have sent it stays and can still play to
    // its end.
    renameIn(tree, "Spines/grevel/p60/spine_grevel_p60_wenna.json", "flash");

    openStory(60, {.assets = tree.path()});
    play("mark; wait 11; tap 300 300; wait 3");
    // The sound has to come after repose_end, the animation that follows tap; coming earlier, it
    // would break the order.
    EXPECT_THAT(trace, HasInOrder("animation *p60_wenna 0 tap once", "animation *p60_wenna 0 repose_end loop",
                                  "sound *p60_interference*"));
    EXPECT_THAT(trace, HasTimes("sound *p60_interference*", 1));
    // ElementsAre allows nothing else to be missing, so the renamed event alone accounts for the
    // late sound.
    EXPECT_THAT(trace.missing(), ElementsAre("event flash"));
}

namespace {

/// Something that the book can neither read nor replace.
enum class Apart { Folder, Unreadable };

class DataApart : public Book, public WithParamInterface<std::tuple<Kept, Apart>> {};

std::string caseApart(const TestParamInfo<std::tuple<Kept, Apart>>& info) {
    // Gives names such as SettingsFolder and SettingsUnreadable.
    return std::string(std::get<0>(info.param).kind) +
           (std::get<1>(info.param) == Apart::Folder ? "Folder" : "Unreadable");
}

} // namespace

TEST_P(DataApart, IsNamedOnceAndLeftAsItIsAndTheBookStillOpensAndTurns) {
    const auto& [file, how] = GetParam();
    const TemporaryFolder data;
    const std::string path = data / file.file;
    // Empty in the Folder cases; otherwise it keeps the file unreadable until it is reset.
    std::optional<Unreadable> unreadable;
    if (how == Apart::Folder)
        fs::create_directories(path);
    else {
        data.put(file.file, file.bytes());
        unreadable.emplace(path);
        // Where the file can be read in spite of this, the case would prove nothing, so it ends
        // here.
        ASSERT_TRUE(unreadable->holds());
    }

    start({.dataFolder = data.path()});
    play("await rest; press menuButton; wait 1.3; press closeMenuButton; wait 1.5; background; foreground; wait 1");
    // Unlike the test of damaged data, this looks for the full path, and exactly once, although
    // the book also opens its menu and goes to the background and back.
    EXPECT_THAT(trace.of("log"), Contains(HasSubstr(path)).Times(1));
    mark();
    play("read-on 20; await rest");
    EXPECT_THAT(trace, Has("page"));

    // The file has to be readable again before its bytes can be compared.
    unreadable.reset();
    if (how == Apart::Folder)
        EXPECT_TRUE(fs::is_empty(path));
    else
        EXPECT_EQ(bytesOf(path), file.bytes());
    // Nothing may be set aside under a new name either.
    EXPECT_FALSE(fs::exists(path + ".damaged"));
}

// A folder in the way is tried for each stored file.
INSTANTIATE_TEST_SUITE_P(Book, DataApart, Combine(ValuesIn(kept), Values(Apart::Folder)), caseApart);
// A cache that cannot be read is fetched again; the settings and the log are not.
INSTANTIATE_TEST_SUITE_P(BookStores, DataApart,
                         Combine(Values(kept[0], kept[std::size(kept) - 1]), Values(Apart::Unreadable)), caseApart);
