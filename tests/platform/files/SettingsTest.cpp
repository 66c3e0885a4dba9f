/*
 * Checks the store that keeps its values in settings.plist in the host's data folder. A test
 * changes values through the shared settings() or a store of its own, then opens another Settings
 * on the same path, which reads the file as the next run would. The other tests spoil the file or
 * the folder and look at the values, the files left behind and the log lines.
 */
#include "files/Settings.h"

#include "files/FileSystem.h"
#include "files/PropertyList.h"
#include "support/HostFolders.h"
#include "support/Unreadable.h"

#include <sys/wait.h>

#include <csignal>
#include <thread>

using namespace engine;
using namespace testing;

using SettingsStore = HostFolders;

TEST_F(SettingsStore, ChangesFromSeveralThreadsAllReachTheNextRun) {
    // None of these three folders exists, so the store has to make them before it can write.
    host().dataFolder = data / "not/yet/there";
    const auto count = [](const char* key) {
        for (int i = 1; i <= 50; ++i)
            settings().set(key, i);
    };
    std::thread other(count, "a");
    count("b");
    other.join();

    // Nothing is flushed in between: each change must be in the file when set returns, and neither
    // thread may write back an older value of the other's key.
    const Settings nextRun(data / "not/yet/there/settings.plist");
    EXPECT_EQ(nextRun.value("a").asInt(), 50);
    EXPECT_EQ(nextRun.value("b").asInt(), 50);
    EXPECT_TRUE(nextRun.value("absent", true).asBool());
}

TEST_F(SettingsStore, ADamagedFileIsSetAside) {
    data.put("settings.plist", "<plist><dict><key>page");
    settings().set("page", 3);
    EXPECT_EQ(files::read(data / "settings.plist.damaged"), "<plist><dict><key>page");
    EXPECT_EQ(Settings(data / "settings.plist").value("page").asInt(), 3);
    EXPECT_THAT(lines.take(), ElementsAre(HasSubstr("damaged")));
}

TEST_F(SettingsStore, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
    // Cut off, empty, and well formed but with an array where the dictionary belongs: each counts
    // as damaged.
    const std::string damaged[] = {"<plist><dict><key>page", "", "<plist><array/></plist>"};
    for (const std::string& bytes : damaged) {
        data.put("settings.plist", bytes);
        Settings(data / "settings.plist").set("page", 3);
    }
    EXPECT_EQ(files::read(data / "settings.plist.damaged"), damaged[0]);
    EXPECT_EQ(files::read(data / "settings.plist.damaged-2"), damaged[1]);
    EXPECT_EQ(files::read(data / "settings.plist.damaged-3"), damaged[2]);
    EXPECT_THAT(lines.take(), ElementsAre(HasSubstr("settings.plist.damaged"), HasSubstr("settings.plist.damaged-2"),
                                          HasSubstr("settings.plist.damaged-3")));
}

TEST_F(SettingsStore, WhatCannotBeReadIsSaidOnceAndLeftAsItIsAndTheValuesLastThisRun) {
    const std::string path = data / "settings.plist";
    forEachUnreadable(path, formatPropertyList(Dictionary{{"page", 33}}), [&](const char* what) {
        Settings store(path);
        EXPECT_FALSE(store.contains("page")) << what;
        store.set("page", 4);
        store.set("music", false);
        EXPECT_EQ(store.value("page").asInt(), 4) << what;
        // One line for the failed read and both changes together.
        EXPECT_THAT(lines.take(), ElementsAre(HasSubstr(path))) << what;
    });
}

TEST_F(SettingsStore, AnUnwritableFolderGivesOneWarningAndKeepsTheValuesForThisRun) {
    // A plain file where a folder is needed fails for every user, even one whom permissions do not
    // stop.
    data.put("file", "");
    host().dataFolder = data / "file/folder";
    settings().set("page", 3);
    settings().set("page", 4);
    EXPECT_EQ(settings().value("page").asInt(), 4);
    EXPECT_THAT(lines.take(), ElementsAre(HasSubstr("Cannot write")));
}

TEST_F(SettingsStore, AKilledProcessLeavesTheOldOrTheNewValuesWhole) {
    const std::array<std::string, 2> texts{std::string(20'000, 'a'), std::string(20'000, 'b')};
    settings().set("text", texts[0]);

    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            for (unsigned i = 0;; ++i)
                settings().set("text", texts[i % 2]);
        // The delay grows from 5 ms to about 10.3 ms over the rounds, so that the kills fall at
        // different points of a write.
        std::this_thread::sleep_for(5ms + round * 137us);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        // A torn or lost file would give a text equal to neither, and a count of 0.
        ASSERT_EQ(std::ranges::count(texts, Settings(data / "settings.plist").value("text").asString()), 1);
    }
}
