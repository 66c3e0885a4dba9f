/*
 * Sends pushes to the listener and checks which alerts they show and which links their answers
 * open. An alert reaches `Alerts::call`, which records its text and returns a tag; `answer` hands
 * that tag back with a button, and `opened` then holds any address given to the host's opener. The
 * listener is a shared instance, so a push left waiting by one step could show up in a later one.
 */
#include "Online/QORPushNotificationListener.h"

#include "base/MainThread.h"
#include "device/Host.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

/// Shows alerts by number and keeps what they said.
class Alerts : public engine::JavaSide {
public:
    engine::JavaValue call(const engine::JavaMethod& method, std::span<const engine::JavaValue> arguments) override {
        if (method.name != "showNativeAlert")
            return {};
        const auto text = [&](int index) { return std::get<std::string>(arguments[index]); };
        shown.push_back(fmt::format("{}|{}|{}|{}", text(0), text(1), text(2), text(3)));
        // The tag is the alert's index in `shown`, as text: the first alert gets "0", which is
        // what `answer(0, ok)` sends back.
        return std::to_string(shown.size() - 1);
    }
    std::vector<std::string> shown;
};

class Push : public testing::Test {
protected:
    Push() {
        engine::host().java = alerts;
        engine::host().openUrl = [this](const std::string& address) { opened.push_back(address); };
    }

    static QORPushNotificationListener& listener() { return *QORPushNotificationListener::getInstance(); }

    /// Alert number `index`, answered with the Java side's button.
    void answer(std::size_t index, int button) {
        QORNativeAlert::alertDidDismiss(std::to_string(index), button);
        // Runs any work the dismissal posted, so that a test can look at `opened` as soon as this
        // returns.
        engine::runPostedWork();
    }

    static std::string data(std::string_view url, std::string_view title) {
        // Doubled braces are fmt's escape for single ones. Both texts go in unescaped, so a quote
        // or backslash in them would break the JSON.
        return fmt::format(R"({{"url": "{}", "title": "{}", "other": 1}})", url, title);
    }

    std::shared_ptr<Alerts> alerts = std::make_shared<Alerts>();
    std::vector<std::string> opened;
};

constexpr int ok = -1, cancel = -2;

} // namespace

TEST_F(Push, AnActivePushShowsItsAlertAndOkOpensItsOwnLink) {
    for (const char* name : {"a", "b", "c"})
        listener().onNotification(true, std::string("news ") + name,
                                  data(std::string("https://x.example/") + name, name));
    EXPECT_THAT(alerts->shown, ElementsAre("a|news a|Cancel|OK", "b|news b|Cancel|OK", "c|news c|Cancel|OK"));

    // Answers come out of order, so a listener that kept just the latest link would fail here.
    answer(1, cancel);
    EXPECT_THAT(opened, IsEmpty());
    answer(2, ok);
    answer(0, ok);
    answer(0, ok);
    EXPECT_THAT(opened, ElementsAre("https://x.example/c", "https://x.example/a"));
}

TEST_F(Push, OnlyTheLastPushWhileAwayIsShownOnReturn) {
    listener().onNotification(false, "first", data("https://x.example/1", "one"));
    listener().onNotification(false, "second", data("https://x.example/2", "two"));
    EXPECT_THAT(alerts->shown, IsEmpty());
    listener().notifyApplicationWillEnterForeground();
    // The first return uses up the waiting push, so this second one must not show it again.
    listener().notifyApplicationWillEnterForeground();
    EXPECT_THAT(alerts->shown, ElementsAre("two|second|Cancel|OK"));
    answer(0, ok);
    EXPECT_THAT(opened, ElementsAre("https://x.example/2"));
}

TEST_F(Push, PushesWithoutATextLinkAndTitleShowNothing) {
    for (const std::string& additional :
         {std::string("{}"), std::string(R"({"url": "https://x.example"})"), std::string(R"({"title": "t"})"),
          std::string(R"({"url": 5, "title": "t"})"), std::string(R"({"url": "https://x.example", "title": ["t"]})"),
          std::string("not json"), std::string(""), std::string(100000, '{'), std::string("[\"url\", \"title\"]")}) {
        listener().onNotification(true, "m", additional);
        listener().onNotification(false, "m", additional);
        // Each bad push is also tried while away, and this return would reveal one that had been
        // kept. The row of 100000 opening braces checks that deep nesting is refused without
        // exhausting the stack.
        listener().notifyApplicationWillEnterForeground();
    }
    EXPECT_THAT(alerts->shown, IsEmpty());

    // The counter did not move: the next alert is tag 0, whose answer is the first link.
    listener().onNotification(true, "m", data("https://x.example/first", "t"));
    answer(0, ok);
    EXPECT_THAT(opened, ElementsAre("https://x.example/first"));

    // An address that the opener refuses opens nothing.
    listener().onNotification(true, "m", data("javascript:alert(1)", "t"));
    answer(1, ok);
    EXPECT_THAT(opened, SizeIs(1));
}
