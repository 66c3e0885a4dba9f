#include "Core/QORFileUtils.h"

#include "Core/mstd.h"
#include "files/FileSystem.h"
#include "support/FinishBackgroundWork.h"
#include "support/HostFolders.h"

using namespace testing;

using FileUtils = HostFolders;

TEST_F(FileUtils, NamesAndNumbers) {
    EXPECT_EQ(QORFileUtils::getFileExt("images/banner.old/pic"), "old/pic");
    EXPECT_EQ(QORFileUtils::getFileExt("readme"), "");
    EXPECT_EQ(QORFileUtils::getFileNameFromPath("banners/a.png"), "a.png");
    EXPECT_EQ(QORFileUtils::getFileNameFromPath("a.png"), "a.png");
    EXPECT_EQ(QORFileUtils::getFileNameFromPath("banners/"), "");
    EXPECT_EQ(mstd::to_string(2500000.0f), "2.5e+06");
}

TEST_F(FileUtils, AnAsynchronousWriteReportsItsOutcomeOnceTheFileIsWhole) {
    MockFunction<void(const std::string&, bool)> finished;
    EXPECT_CALL(finished, Call("good", true)).WillOnce([&] { EXPECT_EQ(engine::files::read(data / "a"), "bytes"); });
    EXPECT_CALL(finished, Call("bad", false));

    QORFileUtils::writeToFileAsync("bytes", data / "a", "good", {finished.AsStdFunction()});
    QORFileUtils::writeToFileAsync("bytes", data / "absent/b", "bad", {finished.AsStdFunction()});
    QORFileUtils::writeToFileAsync("bytes", data / "c", "unheard");
    finishBackgroundWork();

    EXPECT_THAT(lines.take(), ElementsAre("log can not create file " + data / "absent/b"));
}
