/*
 * Runs the in-app campaign manager against a feed served by the test and checks what it stores,
 * requests and offers to show. The feed body is built as JSON text, and each restart destroys the
 * singleton, starts a new one over the same data folder and settings, and waits for the background
 * work. One restart therefore acts like one launch of the app, and what a test sees afterwards
 * comes from the settings, the stored image, the log lines and the recorded requests.
 */
#include "Online/QORInAppCampaignManager.h"

#include "QOR/Online/OnlineBook.h"
#include "files/Settings.h"

using namespace testing;

namespace {

// `excluded` and `languages` go in as raw JSON, not as quoted strings, so a caller can pass a
// value of the wrong type, such as `"small"` where a list belongs.
std::string campaign(const std::string& name, int version, bool active = true, const char* excluded = R"(["other"])",
                     const char* languages = R"(["en", "es"])") {
    return fmt::format(R"({{"campaign_name": "{}", "version": {}, "active": {}, "link": "https://x.example/{}",
                          "excluded_apps": {}, "languages": {}}})",
                       name, version, active, name, excluded, languages);
}

class Campaign : public OnlineBook {
protected:
    Campaign() {
        // The served text is no picture, yet the tests expect it to be stored: a campaign image is
        // not turned down for being undecodable.
        serve("campaigns_inApp/summer/summer_ipad_en.jpg", "summer en");
        serve("campaigns_inApp/summer/summer_ipad_es.jpg", "summer es");
    }

    /// Starts over the data folder as it stands; `beforeAnswers` runs while the requests are under way.
    QORInAppCampaignManager& restart(const std::function<void()>& beforeAnswers = {}) {
        QORInAppCampaignManager::destroyInstance();
        QORInAppCampaignManager::getInstance()->start(&book());
        // Runs after the requests have been made and before their answers are waited for.
        if (beforeAnswers)
            beforeAnswers();
        finishBackgroundWork();
        return *QORInAppCampaignManager::getInstance();
    }

    void feed(std::string body) { serve("campaigns_inApp/00.campaign_android.json", std::move(body)); }
};

} // namespace

TEST_F(Campaign, ANewCampaignIsSavedOnceAndThenMayBeShown) {
    feed(campaign("summer", 1));
    QORInAppCampaignManager& manager = restart();
    EXPECT_TRUE(manager.canShowCampaign());
    EXPECT_EQ(file("campaign/campaign_image.jpg"), "summer en");
    EXPECT_EQ(manager.getImagePath(), data / "campaign/campaign_image.jpg");
    EXPECT_EQ(manager.getLink(), "https://x.example/summer");
    EXPECT_EQ(engine::settings().value("campaign name").asString(), "summer");
    EXPECT_EQ(engine::settings().value("campaign version").asInt(), 1);
    EXPECT_THAT(lines.take(), Contains("log Saved Campaign Image summer v1"));
    manager.setCampaignHasBeenShown(true);
    EXPECT_FALSE(manager.canShowCampaign());

    // Drops the requests of the first start, so that the next check sees those of the second
    // alone: the feed is asked for again, the image is not.
    requested();
    EXPECT_TRUE(restart().canShowCampaign()) << "the same campaign";
    EXPECT_THAT(requested(), ElementsAre("/campaigns_inApp/00.campaign_android.json"));

    engine::host().language = "es";
    // The same name with a higher version makes the image be fetched again, now in the device's
    // new language.
    feed(campaign("summer", 2));
    restart();
    EXPECT_THAT(requested(), Contains("/campaigns_inApp/summer/summer_ipad_es.jpg"));
    EXPECT_EQ(file("campaign/campaign_image.jpg"), "summer es");
}

TEST_F(Campaign, ExcludedInactiveMissingOrMalformedCampaignsMayNotBeShown) {
    struct Case {
        std::string feed;
        int status;
    };
    // No feed here lists "de", so the one row that gets as far as an image, "winter", asks for the
    // English one.
    engine::host().language = "de";
    const std::vector<Case> cases{
        {campaign("summer", 1, false), 200},
        {campaign("summer", 1, true, R"(["small"])"), 200},
        {campaign("../x", 1), 200},
        {campaign("winter", 1), 200}, // its image answers 404
        {R"({"campaign_name": "summer", "version": "1", "active": true, "link": "l", "excluded_apps": []})", 200},
        {campaign("summer", 1, true, R"("small")"), 200},
        {campaign("summer", 1, true, "[]", R"(["en", 5])"), 200},
        {"", 500},
    };
    for (const Case& row : cases) {
        // The setting outlives the manager, so each row starts from false and owes nothing to the
        // row before.
        engine::settings().set("can show campaign", false);
        serve("campaigns_inApp/00.campaign_android.json", row.feed, row.status);
        EXPECT_FALSE(restart().canShowCampaign()) << row.feed;
    }
    EXPECT_FALSE(hasFile("campaign/campaign_image.jpg"));
    for (const std::string& path : requested())
        EXPECT_THAT(path, AnyOf(EndsWith(".json"), "/campaigns_inApp/winter/winter_ipad_en.jpg"));
}

TEST_F(Campaign, AnswersForADestroyedManagerAreDropped) {
    feed(campaign("summer", 1));
    // The manager that made the requests is gone when the answers arrive. The one `restart` then
    // returns is new and was never started.
    restart([] { QORInAppCampaignManager::destroyInstance(); });
    EXPECT_FALSE(hasFile("campaign/campaign_image.jpg"));
    EXPECT_EQ(engine::settings().value("campaign name").asString(), "");
    EXPECT_THAT(lines.take(), Contains("log destruido app campaign manager"));
}
