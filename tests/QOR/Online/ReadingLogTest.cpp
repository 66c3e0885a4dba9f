/*
 * Checks how the reading log is started, timed, saved and uploaded. `restart` makes a manager over
 * the data folder, `read` sets a page and steps the time, and `saved` gives the file while `text`
 * gives the log in memory, so that a test can tell the two apart. `restart` must come before
 * `read`, as `log` is null until then. Uploads run in the background, so `finishBackgroundWork`
 * comes before a look at their results.
 */
#include "Online/QORLoggingManager.h"

#include "QOR/Online/OnlineBook.h"
#include "support/Unreadable.h"

using namespace testing;

namespace {

// Compared as text, so the order of members and the form of numbers count: a new log has `0.0`
// seconds, a reset one `0`.
const std::string newLog = R"({"userCode":0,"sections":0,"seconds":0.0,"idBook":1,"bio":0})";

class ReadingLog : public OnlineBook {
protected:
    ReadingLog() {
        // The base constructor has already started the manager, so a log it may have written is
        // removed to let each test begin without one.
        std::filesystem::remove(data / "tracking_log_stacked.json");
        // The book's own start is heard before the log's.
        (void)book();
        lines.take();
    }

    /// Starts the app over the data folder as it stands.
    QORLoggingManager& restart() {
        // The assignment destroys the previous log before `init` reads the folder, so the two
        // never work on the file at once.
        log = std::make_unique<QORLoggingManager>();
        log->init(&book());
        return *log;
    }

    std::string saved() const { return file("tracking_log_stacked.json"); }

    /// Steps of a frame loop that nothing in the book runs, so that the seconds add up exactly.
    void read(int page, int halfSeconds) {
        log->setPage(page);
        // 0.5 is exact in binary: five steps make 2.5, with no rounding to allow for in the
        // expected text.
        for (int i = 0; i < halfSeconds; ++i)
            log->update(0.5f);
    }

    std::unique_ptr<QORLoggingManager> log;
};

} // namespace

TEST_F(ReadingLog, ANewLogIsWrittenAtTheFirstStartAndAgainInTheBackground) {
    restart();
    EXPECT_EQ(saved(), newLog);
    log->enterBackground();
    EXPECT_EQ(saved(), newLog);
    EXPECT_EQ(log->text(), newLog);
}

TEST_F(ReadingLog, AnUnusableFileStartsANewLogAndAnIntegerSecondsIsKept) {
    const std::string kept = R"({"userCode":7,"sections":5,"seconds":0,"idBook":1,"bio":1})";
    int copies = 0;
    for (const std::string& damaged :
         {std::string(R"({"userCode":0,"sections":0,"seco)"), std::string("<plist/>"), std::string("[1,2]"),
          std::string(R"({"userCode":-1,"sections":0,"seconds":0.0,"idBook":1,"bio":0})"),
          std::string(R"({"userCode":0,"sections":"8","seconds":0.0,"idBook":1,"bio":0})"),
          std::string(R"({"userCode":0,"sections":0,"idBook":1,"bio":0})"), std::string(200000, '['),
          std::string("\0\xff\xfe", 3),
          std::string(R"({"userCode":0,"sections":0,"seconds":0.0,"idBook":1,"bio":0,"note":")") + "\xff\"}",
          std::string()}) {
        data.put("tracking_log_stacked.json", damaged);
        restart();
        EXPECT_EQ(saved(), newLog) << damaged.substr(0, 60);
        // Each one kept under a name of its own.
        const std::string aside = ++copies == 1 ? "tracking_log_stacked.json.damaged"
                                                : fmt::format("tracking_log_stacked.json.damaged-{}", copies);
        // The copy must match byte for byte, even for the empty file. Earlier copies stay in the
        // folder, so the second goes to `.damaged-2` and the third to `.damaged-3`.
        EXPECT_EQ(file(aside), damaged);
        EXPECT_THAT(lines.take(), ElementsAre(HasSubstr(aside))) << damaged.substr(0, 60);
    }

    data.put("tracking_log_stacked.json", kept);
    restart();
    EXPECT_EQ(saved(), kept) << "read, not rewritten";
    log->enterBackground();
    // The integer 0 was accepted as seconds, and this save writes it as `0.0`.
    EXPECT_EQ(saved(), R"({"userCode":7,"sections":5,"seconds":0.0,"idBook":1,"bio":1})");
}

TEST_F(ReadingLog, WhatCannotBeReadIsSaidOnceAndLeftAsItIsAndTheLogLastsThisRun) {
    const std::string path = data / "tracking_log_stacked.json";
    forEachUnreadable(path, R"({"userCode":7,"sections":5,"seconds":12.5,"idBook":1,"bio":1})", [&](const char* what) {
        restart();
        EXPECT_THAT(lines.take(), ElementsAre(HasSubstr(path))) << what;
        read(2, 5);
        log->enterBackground();
        log->resetStackedLog();
        EXPECT_EQ(log->text(), R"({"userCode":0,"sections":0,"seconds":0,"idBook":1,"bio":0})") << what;
        // The start's message was taken above, so a line here would mean that the save or the
        // reset had reported the file again.
        EXPECT_THAT(lines.take(), IsEmpty()) << what;
    });
}

TEST_F(ReadingLog, RefreshesAddTheSecondsAndMarkThePages) {
    restart();
    read(3, 5); // The step after the timer has reached 2 s refreshes.
    // Page 3 sets bit 3, and 1 << 3 is 8.
    EXPECT_EQ(log->text(), R"({"userCode":0,"sections":8,"seconds":2.5,"idBook":1,"bio":0})");
    for (const int page : {31, 40, -5, -1})
        read(page, 5);
    EXPECT_EQ(log->text(), R"({"userCode":0,"sections":8,"seconds":12.5,"idBook":1,"bio":0})")
        << "pages without a bit mark nothing";
    read(QORLoggingManager::biographyPage, 5);
    read(0, 5);
    // The biography sets `bio` and leaves `sections` alone, while page 0 adds bit 0: 8 + 1 = 9.
    // Two reads of 2.5 s take 12.5 to 17.5.
    EXPECT_EQ(log->text(), R"({"userCode":0,"sections":9,"seconds":17.5,"idBook":1,"bio":1})");
    EXPECT_EQ(saved(), newLog) << "not saved before a minute";

    log->reloadKeyUser();
    // This save does not wait for the minute, and it writes the members in another order than the
    // regular one.
    EXPECT_EQ(saved(), R"({"bio":1,"sections":9,"seconds":17.5,"idBook":1,"userCode":0})");
}

TEST_F(ReadingLog, UploadsPostTheLogAndOnly200ClearsIt) {
    // Uploads look up their own service key; the base fixture sets just "content-server".
    engine::host().configuration["education-server"] = server.url();
    restart();
    log->setPage(2);
    // Marks the page at once, without a step: bit 2 gives 4, and the seconds stay at 0.0.
    log->updateTrackingLog();
    const std::string marked = R"({"userCode":0,"sections":4,"seconds":0.0,"idBook":1,"bio":0})";

    // 201 and 204 are successes in HTTP, yet they must keep the log just as the errors do.
    for (const int status : {201, 204, 404, 500}) {
        server.serve("tracking/track", {.status = status});
        log->sendData();
        finishBackgroundWork();
        EXPECT_EQ(log->text(), marked) << status;
    }
    const LoopbackServer::Received upload = server.received().back();
    EXPECT_THAT(upload, FieldsAre("POST", "/tracking/track",
                                  Contains(Pair("Content-Type", "application/json; charset=utf-8")), marked));

    server.serve("tracking/track", {.status = 200});
    log->sendData();
    finishBackgroundWork();
    EXPECT_EQ(saved(), R"({"userCode":0,"sections":0,"seconds":0,"idBook":1,"bio":0})");
}

TEST_F(ReadingLog, TheStepUploadsEveryThreeMinutesOnceAPageIsMarked) {
    engine::host().configuration["education-server"] = server.url();
    // A refused upload keeps the log, so a marked page stays marked for the steps below.
    server.serve("tracking/track", {.status = 500});
    restart();
    read(-1, 361); // 180 s, then the step that would send.
    finishBackgroundWork();
    EXPECT_THAT(server.received(), IsEmpty()) << "nothing marked";
    EXPECT_NE(saved(), newLog) << "saved each minute";

    // 181 steps are 90.5 s, enough to bring the kept half back to 180 s, and page 1 now gives the
    // upload something to send.
    read(1, 181); // Half the timer was kept: about 90 s more.
    finishBackgroundWork();
    EXPECT_THAT(server.received(), SizeIs(1));

    engine::host().configuration.clear();
    // 400 steps are 200 s, more than three minutes even from zero, so the timer cannot be why no
    // request comes.
    read(1, 400);
    finishBackgroundWork();
    EXPECT_THAT(server.received(), SizeIs(1)) << "no service, no request";
}
