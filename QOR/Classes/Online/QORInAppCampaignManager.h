#pragma once

#include "net/Http.h"

#include <memory>
#include <string>

class QORBookModel;

/// The maker's current campaign: whether this book takes part, and its image for the device and language, saved in
/// the writable folder. The settings remember which campaign is saved and whether it may be shown. Main thread only.
class QORInAppCampaignManager {
public:
    static QORInAppCampaignManager* getInstance();
    /// Answers still under way are dropped.
    static void destroyInstance();

    QORInAppCampaignManager();
    ~QORInAppCampaignManager();

    /// Fetches the campaign. Returns at once.
    void start(QORBookModel* model);

    bool canShowCampaign() const { return canShow && !shownThisRun; }
    /// Stored in the settings.
    void setCanShowCampaign(bool can);
    void setCampaignHasBeenShown(bool shown) { shownThisRun = shown; }

    std::string getImagePath() const { return folder + imageFileName; }
    /// Known once a feed has been read in this run.
    const std::string& getLink() const { return campaignLink; }

    /// What the feed's answer does; open, so that hostile answers can be fed without a server.
    void parseJson(std::string_view text);

private:
    void createCampaignFolder();
    enum class Request { Feed, Image };
    /// Told apart by the request sent, never by the tag.
    void onHttpRequestCompleted(const engine::http::Response& response, Request request);
    void processJsonResponse(const engine::http::Response& response);
    void downloadImage(const std::string& tag, const std::string& address);
    void processImageResponse(const engine::http::Response& response);
    void onWriteImageFinished(bool success);
    void readCanShow();

    QORBookModel* book = nullptr;
    std::string folder;
    /// False when the folder leads outside the data folder.
    bool canStore = true;
    std::string imageFileName = "campaign_image.jpg";
    std::string storedName;
    int storedVersion = 0;
    std::string feedName;
    bool feedActive = false;
    std::string campaignLink;
    std::string imageLanguage;
    std::string imageAddress;
    int feedVersion = 0;
    bool canShow = false;
    bool shownThisRun = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
