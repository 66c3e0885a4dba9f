#pragma once

#include <memory>
#include <string>

class QORBookModel;

/// The reading-time log of the education service: seconds read, pages read as bits, the biography page, the book
/// and the user, in "tracking_log_stacked.json" of the writable folder. It is also the body of its upload.
/// Main thread only.
class QORLoggingManager {
public:
    static QORLoggingManager* getInstance();
    static void destroyInstance();

    /// A second manager over the same folder is what the next start of the app sees.
    QORLoggingManager();
    ~QORLoggingManager();

    /// Loads the log, or starts and saves a new one, and resets it after each successful upload.
    void init(QORBookModel* model);
    void loadJson();
    /// Whole or not at all.
    void savingJSON();
    void reloadKeyUser();
    /// Moves the seconds read into the log and marks the current page.
    void updateTrackingLog();
    void sendData();
    /// 1000 is the biography page; only pages 0 to 30 have a bit.
    void setPage(const int& page);
    void resetStackedLog();
    void enterBackground();

    /// Refreshes every 2 s, saves every 60 s and uploads every 180 s while there is a page to report.
    void update(float seconds);

    /// The log as it is saved and sent.
    std::string text() const;

    static constexpr int biographyPage = 1000;

private:
    struct Document;

    void startNewLog();
    /// Nothing is read or written before init.
    bool isLoaded() const;
    std::string path() const;

    QORBookModel* book = nullptr;
    std::unique_ptr<Document> document;
    /// False when the file is there but could not be read: the log then lasts for this run only.
    bool keepsFile = true;
    float elapsedSeconds = 0;
    int currentPage = -1;
    float saveTimer = 0;
    float refreshTimer = 0;
    float sendTimer = 0;
    float refreshPeriod = 2;
    float savePeriod = 60;
    float sendPeriod = 180;
    /// Upload answers for an earlier manager find this one changed.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
