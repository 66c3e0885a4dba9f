/*
 * Runs the file helpers against a data folder that the fixture provides, and compares the log
 * lines they leave with exact texts. Name functions are checked on plain strings, the writes and
 * the store folder on disk. Taking the collected lines empties them, so a check sees what was
 * logged since the one before.
 */
#include "Core/QORFileUtils.h"

#include "Core/mstd.h"
#include "files/FileSystem.h"
#include "support/FinishBackgroundWork.h"
#include "support/HostFolders.h"

using namespace testing;

using FileUtils = HostFolders;

TEST_F(FileUtils, NamesAndNumbers) {
    // The extension is what follows a dot anywhere in the path, even one in a folder's name.
    EXPECT_EQ(QORFileUtils::getFileExt("images/banner.old/pic"), "old/pic");
    EXPECT_EQ(QORFileUtils::getFileExt("readme"), "");
    EXPECT_EQ(QORFileUtils::getFileNameFromPath("banners/a.png"), "a.png");
    EXPECT_EQ(QORFileUtils::getFileNameFromPath("a.png"), "a.png");
    EXPECT_EQ(QORFileUtils::getFileNameFromPath("banners/"), "");
    EXPECT_EQ(mstd::to_string(2500000.0f), "2.5e+06");
}

TEST_F(FileUtils, AnAsynchronousWriteReportsItsOutcomeOnceTheFileIsWhole) {
    MockFunction<void(const std::string&, bool)> finished;
    // The file is read inside the callback, so a callback that came before the write had finished
    // would fail here.
    EXPECT_CALL(finished, Call("good", true)).WillOnce([&] { EXPECT_EQ(engine::files::read(data / "a"), "bytes"); });
    EXPECT_CALL(finished, Call("bad", false));

    QORFileUtils::writeToFileAsync("bytes", data / "a", "good", {finished.AsStdFunction()});
    QORFileUtils::writeToFileAsync("bytes", data / "absent/b", "bad", {finished.AsStdFunction()});
    QORFileUtils::writeToFileAsync("bytes", data / "c", "unheard");
    // The writes run in the background, so neither the callbacks nor the log can be judged before
    // this.
    finishBackgroundWork();

    EXPECT_THAT(lines.take(), ElementsAre("log can not create file " + data / "absent/b"));
}

// The book goes on without the store, and the line says why.
TEST_F(FileUtils, AStoreFolderThatCannotBeMadeSaysWhyInOneLine) {
    const TemporaryFolder elsewhere;
    std::filesystem::create_directory_symlink(elsewhere.path(), data / "link");
    data.put("taken", "a file where the folder would be");
    struct Case {
        std::string path;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {data / "banners/", {}},
        {data / "link/", {"log " + data / "link/ leads outside the data folder: nothing is stored there"}},
        {data / "taken/", {"log Cannot create " + data / "taken/: nothing is stored there"}},
    };
    for (const Case& row : cases) {
        // A row without lines is one that must succeed, so the expected result follows from the
        // lines.
        EXPECT_EQ(QORFileUtils::createStoreFolder(row.path), row.lines.empty()) << row.path;
        EXPECT_EQ(lines.take(), row.lines) << row.path;
    }
    EXPECT_TRUE(std::filesystem::is_directory(data / "banners"));

    // A host may give none.
    engine::host().dataFolder = "";
    EXPECT_FALSE(QORFileUtils::createStoreFolder("banners/"));
    EXPECT_THAT(lines.take(), ElementsAre("log There is no data folder: nothing is stored in banners/"));
}
