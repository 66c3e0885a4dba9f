#pragma once

#include "Core/QORTextPage.h"
#include "base/Log.h"
#include "input/TouchListener.h"
#include "support/SceneFile.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

/// The real start-up over a book that the test can damage first: chapter "One" with three plain pages and "Two" with
/// two, and no intro animation.
class SmallBook : public testing::Test {
protected:
    SmallBook();
    ~SmallBook() override;

    /// The book's files, for a tablet unless usePhone was called first.
    void SetUp() override;
    void usePhone();

    std::filesystem::path asset(const std::string& path) const;
    std::filesystem::path sceneFile(std::string_view chapter, std::string_view page) const;
    std::filesystem::path fallbackFile() const;
    void writePicture(const std::string& path, unsigned width) const;

    /// Starts the app, and waits until its first page is at rest.
    void launch();
    void launchAt(int chapter, int page);
    void wait(engine::Seconds time);
    void awaitRest();

    void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0);
    void tap(engine::Vec2 point);
    /// Through points on one horizontal line, with all the time spent after the first.
    void swipe(std::vector<float> xs, engine::Seconds time = 0.1s);

    static QORManager& manager() { return *QORManager::sharedQORManager(); }
    static QORTextPage& page() { return dynamic_cast<QORTextPage&>(*manager().currentPage); }
    /// "chapter/page".
    static std::string position();
    /// What was reported under that word since the last call for it.
    std::vector<std::string> take(const std::string& word) { return std::exchange(reports[word], {}); }

    static constexpr engine::Vec2 leftArrow{50, 50};
    static constexpr engine::Vec2 rightArrow{550, 50};

    std::string device = "ipad";

private:
    TemporaryFolder folder;
    std::chrono::duration<double> clock{};
    std::map<std::string, std::vector<std::string>> reports;
};

/// Runs a test on both device classes.
class SmallBookOnEachDevice : public SmallBook, public testing::WithParamInterface<const char*> {
protected:
    SmallBookOnEachDevice() {
        if (GetParam() == std::string_view("phone"))
            usePhone();
    }

    template <class T>
    T byDevice(T tablet, T phone) const {
        return device == "ipad" ? tablet : phone;
    }
};
