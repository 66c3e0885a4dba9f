/*
 * Checks how names turn into paths, and which folders may be written to or deleted from, using
 * temporary asset and data folders on the real disk. Relative names are read from the assets or
 * the search paths and written into the data folder. Writes pass through a draft file beside the
 * target, so several tests look for what such drafts leave behind.
 */
#include "files/FileSystem.h"

#include "support/HostFolders.h"

#include <sys/resource.h>

#include <csignal>

using namespace engine;
using namespace testing;

using FileSystem = HostFolders;

TEST_F(FileSystem, TriesEachSearchPathWithAndWithoutTheResolutionFolder) {
    const TemporaryFolder mounted;
    // The order of adding matters: the files under res outrank those in the mounted folder. Within
    // one path the resolution folder counts first in front of the whole name, then beside the
    // file, and only then is it left out.
    for (const std::string& folder : {std::string("res"), std::string(), mounted.path()})
        files::addSearchPath(folder);
    files::setResolutionFolder("large");

    // Each file outranks those before it.
    for (const auto& [folder, name] :
         std::initializer_list<std::pair<const TemporaryFolder*, const char*>>{{&mounted, "art/a.png"},
                                                                               {&mounted, "large/art/a.png"},
                                                                               {&assets, "res/art/a.png"},
                                                                               {&assets, "res/art/large/a.png"},
                                                                               {&assets, "res/large/art/a.png"},
                                                                               {&assets, "art/a.png"}}) {
        // Files from earlier rounds stay, so each lookup has to prefer the new one, and an answer
        // remembered from the round before would fail.
        folder->put(name, "");
        EXPECT_EQ(files::fullPath("art/a.png"), *folder / name);
    }
}

TEST_F(FileSystem, TheAssetSchemeLeadsToTheAssetRoot) {
    // The length is given so that the zero byte does not end the string. Any text conversion on
    // reading would change the bytes after it.
    const std::string bytes("a\0\xff\r\n", 5);
    assets.put("FX/a.mp3", bytes);
    EXPECT_EQ(files::read("file:///android_asset/FX/a.mp3"), bytes);
    EXPECT_EQ(files::withinAssets("file:///android_asset/FX/a.mp3"), "FX/a.mp3");
}

TEST_F(FileSystem, OnlyReadingReportsAMissingFile) {
    assets.put("folder/a", "");
    EXPECT_FALSE(files::exists("folder"));
    EXPECT_FALSE(files::exists(""));
    EXPECT_FALSE(files::exists("b"));
    // An empty file reads as an empty string, which differs from the null result of a missing one.
    EXPECT_EQ(files::read("folder/a"), "");
    EXPECT_THAT(lines.take(), IsEmpty());

    EXPECT_FALSE(files::read("b"));
    EXPECT_THAT(lines.take(), ElementsAre("missing file b"));
}

TEST_F(FileSystem, AFailedWriteLeavesTheOldFileAndNothingElse) {
    ASSERT_TRUE(files::write("cache", "old"));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // A limit of 8 bytes plays the full disk: the old content of 3 fits, the new one does not.
    const rlimit fullDisk{8, limit.rlim_max};
    // By default this signal would kill the program at the limit. Ignored, it lets the write fail
    // with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = files::write("cache", "more than there is room for");
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(written);
    EXPECT_EQ(files::read(data / "cache"), "old");
    // The one entry is the cache itself, so the draft of the failed write is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1);
}

// The data folder may be shared with other programs' files, drafts of their own among them.
TEST_F(FileSystem, TheFirstWriteOrCreationOfAFolderClearsAwayTheDraftsOfAKilledRunThereAndNothingElse) {
    data.put(".draft-a1b2c3", "half a settings file");
    data.put("banners/.draft-d4e5f6", "half a picture");
    data.put("banners/one.jpg", "whole");
    data.put("remoteAds/.draft-G7h8I9", "half an advertisement");
    // A draft's name ends in exactly six letters or digits, so five, seven or a dot among them
    // mark another program's file. Those that do match lie in folders this test never writes into
    // directly.
    const std::vector<std::string> others{".draft-letter.txt",
                                          ".draft-a1b2c",
                                          ".draft-a1b2c3d",
                                          ".draft-a1b2.3",
                                          "banners/old/.draft-a1b2c3",
                                          "Documents/notes/.draft-letter.txt",
                                          "projects/.draft-plan.md",
                                          "projects/.draft-x1y2z3"};
    for (const std::string& other : others)
        data.put(other, "someone else's");

    ASSERT_TRUE(files::write("settings.plist", "new"));
    EXPECT_FALSE(std::filesystem::exists(data / ".draft-a1b2c3"));
    EXPECT_TRUE(std::filesystem::exists(data / "banners/.draft-d4e5f6")) << "not yet written into";
    ASSERT_TRUE(files::write("banners/two.jpg", "whole"));
    // The folder exists already, and asking for it still clears its drafts.
    ASSERT_TRUE(files::createFolder("remoteAds"));
    EXPECT_FALSE(std::filesystem::exists(data / "banners/.draft-d4e5f6"));
    EXPECT_FALSE(std::filesystem::exists(data / "remoteAds/.draft-G7h8I9"));

    EXPECT_EQ(files::read(data / "banners/one.jpg"), "whole");
    EXPECT_EQ(files::read(data / "settings.plist"), "new");
    for (const std::string& other : others)
        EXPECT_EQ(files::read(data / other), "someone else's") << other;
}

TEST_F(FileSystem, RemovingNeverReachesIntoTheAssetTree) {
    assets.put("a.jpg", "");
    std::filesystem::create_directory_symlink(assets.path(), data / "link");
    const std::string climbing = std::filesystem::relative(assets / "a.jpg", data.path());
    // The same asset is named in four ways: relative, absolute, climbing out of the data folder
    // with "..", and through a link that lies inside it.
    for (const std::string& path : {std::string("a.jpg"), assets / "a.jpg", climbing, std::string("link/a.jpg")})
        EXPECT_FALSE(files::remove(path)) << path;
    EXPECT_TRUE(files::exists("a.jpg"));

    data.put("book/b.jpg", "");
    data.put("banners/c.jpg", "");
    // Now the asset tree lies inside the data folder. Being under the data folder is then not
    // enough for a deletion, while a neighbouring folder stays open to it.
    host().assetRoot = data / "book";
    EXPECT_FALSE(files::remove("book/b.jpg"));
    EXPECT_TRUE(files::remove(data / "banners/c.jpg"));
    EXPECT_FALSE(files::exists(data / "banners/c.jpg"));
}

// Where a folder really lies decides, through links and "..": what cannot be deleted is not written either, and a link
// that stays inside is as good as its target.
TEST_F(FileSystem, WritingAndDeletingKeepToTheSameFolders) {
    const TemporaryFolder elsewhere;
    std::filesystem::create_directory_symlink(elsewhere.path(), data / "link");
    data.put("inside/a", "");
    std::filesystem::create_directory_symlink(data / "inside", data / "alias");
    const std::string climbing = std::filesystem::relative(elsewhere / "a", data.path());
    // For each path the three answers must agree. The alias leads back inside and is allowed,
    // while the link leads out, also when it is reached through "..".
    for (const auto& [path, writable] : std::vector<std::pair<std::string, bool>>{{"inside/a", true},
                                                                                  {"b", true},
                                                                                  {"alias/c", true},
                                                                                  {"link/a", false},
                                                                                  {"inside/../link/a", false},
                                                                                  {climbing, false}}) {
        EXPECT_EQ(files::isWritableFolder(files::folderOf(path)), writable) << path;
        EXPECT_EQ(files::write(path, "x"), writable) << path;
        EXPECT_EQ(files::remove(path), writable) << path;
    }
    EXPECT_FALSE(files::createFolder("link/new"));
    EXPECT_TRUE(files::createFolder("inside/new"));
    // Refusing is not enough: no draft or folder may have been left on the far side of the link
    // either.
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}
