#pragma once

#include "drive/Simulator.h"
#include "standin/Activity.h"

#include <ostream>

namespace drive {

/// The book itself on a simulated device. One a process.
class Driver : public Simulator {
public:
    /// Keys and values for the settings store; the last of a key wins.
    using Settings = std::vector<std::pair<std::string, std::string>>;

    /// After switchOn. Gives the reason when the book cannot start.
    [[nodiscard]] std::optional<std::string> launch(const Settings& settings = {});

    /// Until the next page has entered, which is when its transition starts.
    bool awaitPage(engine::Seconds limit = defaultLimit);
    /// Until a page is on stage and no transition runs.
    bool awaitRest(engine::Seconds limit = defaultLimit);
    /// Presses the forward arrow every half second until the next page has entered.
    bool readOn(engine::Seconds limit = defaultLimit);
    /// The same with the back arrow.
    bool readBack(engine::Seconds limit = defaultLimit);

    /// Taps the first node of that name in the running scene; false when there is none.
    bool press(std::string_view name);
    /// Dismisses the newest alert; false when none is open.
    bool dismissAlert(int buttonIndex);

    void background() { activity->enterBackground(); }
    void foreground() { activity->enterForeground(); }

    /// Where the book's model stands.
    struct Position {
        int chapter;
        int page;
        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
        auto operator<=>(const Position&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Position& place) {
            return out << "page " << place.page << " of chapter " << place.chapter;
        }
    };
    static Position position();

    /// Null during the intro.
    static engine::Node* page();
    /// By child names from the page, joined by "/"; "." is the page. Null when there is none.
    static engine::Node* nodeAt(std::string_view path);
    /// The first of that name in the running scene, parents before their children.
    static engine::Node* nodeNamed(std::string_view name);

private:
    void reportPage(const engine::Scene& scene);
    bool turnWith(std::string_view button, engine::Seconds limit);

    std::optional<standin::Activity> activity;
    engine::Subscription sceneEntries;
    int pagesEntered = 0;
};

} // namespace drive
