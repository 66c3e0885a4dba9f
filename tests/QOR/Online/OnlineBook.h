#pragma once

#include "Core/QORManager.h"
#include "Online/QORLoggingManager.h"
#include "Online/QOROnlineManager.h"
#include "device/Host.h"
#include "support/FinishBackgroundWork.h"
#include "support/LoopbackServer.h"
#include "support/ObservedLines.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

/// Hears the outcome of each upload, in place of the reading-time log, which has it back afterwards.
class Uploads {
public:
    Uploads() {
        QOROnlineManager::getInstance()->setSendLogsListener([this](bool sent) { outcomes.push_back(sent); });
    }
    ~Uploads() { QORLoggingManager::getInstance()->init(QORManager::sharedQORManager()->bookModel); }

    std::vector<bool> outcomes;
};

/// A book called "small" in English and Spanish, with a content server on loopback and a data folder that outlives
/// the managers that a test makes, as the next start of the app would find it.
class OnlineBook : public testing::Test {
protected:
    OnlineBook();
    ~OnlineBook() override;

    static QORBookModel& book() { return *QORManager::sharedQORManager()->bookModel; }

    /// Serves the file, or `status` without a body.
    void serve(const std::string& path, std::string body, int status = 200) {
        server.serve(path, {.body = std::move(body), .status = status});
    }
    /// The paths requested since the last call.
    std::vector<std::string> requested();

    /// A real PNG of that size, all black and one bit deep, so that even a huge one is a few kilobytes.
    static std::string blackPicture(int width, int height);

    bool hasFile(const std::string& name) const { return std::filesystem::exists(data / name); }
    std::string file(const std::string& name) const;

    TemporaryFolder assets;
    TemporaryFolder data;
    LoopbackServer server;
    ObservedLines lines;

private:
    std::size_t seen = 0;
};
