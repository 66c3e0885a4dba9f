#pragma once

#include "files/Value.h"

#include <string>
#include <vector>

/// The structure of the book and the reader's state in it. Every change is written through to the settings store.
/// Chapters and pages count from 1, except where an argument is called an index.
class QORBookModel {
public:
    /// A read model, or null when it cannot be allocated or read. The manager keeps an unread one instead, so that it
    /// can tell the host.
    static QORBookModel* create();

    /// Reads the book and restores the reader's state. False, with the settings store untouched, when the file is
    /// missing, has no chapter or has a chapter without pages.
    bool init();

    /// The book model file of this device class.
    static std::string filePath();
    /// Whether init would find a book, asked without a word about a missing file: a host may ask before it opens a
    /// window.
    static bool isReadable();
    /// What the host is told when there is no book.
    static std::string unreadableMessage();

    const std::string& getDevice() const { return device; }
    const std::string& getBookName() const { return bookName; }
    int getNumberOfChapters() const { return static_cast<int>(chapters.size()); }
    /// 0 and "" for a chapter that does not exist.
    int countPagesInChapter(int index) const;
    std::string nameOfChapter(int index) const;

    int getCurrentChapter() const { return currentChapter; }
    int getCurrentPage() const { return currentPage; }
    std::string getCurrentChapterName() const { return nameOfChapter(currentChapter - 1); }
    int getCurrentChapterTotalPages() const { return countPagesInChapter(currentChapter - 1); }
    bool hasPage(int page, int chapter) const;
    bool isOnFirstPage() const { return currentChapter == 1 && currentPage == 1; }
    bool isOnLastPage() const;

    /// Both ignore a number that is out of range. The chapter alone changes neither the page nor the music cue.
    void setCurrentChapter(int chapter);
    void setCurrentPage(int page);
    /// Both at once, kept in one write: a process killed in a change of chapter restarts on the old place or the new.
    /// Ignores a place that does not exist.
    void setCurrentPosition(int chapter, int page);

    /// The music cue of the current page, as prepareAudio left it.
    const std::string& getCurrentTrackName() const { return trackName; }
    float getCurrentTrackNumber() const { return trackNumber; }
    int getCurrentAudio() const { return audio; }
    void prepareAudio();

    const std::string& getLanguage() const { return language; }
    void setLanguage(const std::string& code);
    /// The index in `languages`, or -1.
    int getLanguagePosition(std::string_view code) const;
    /// The stored language, else the device's when the book has it, else English.
    void selectBookLanguage();
    static std::string takeLanguageFromUserDefaults();

    bool getOptCanUseSwipe() const { return canUseSwipe; }
    void setOptCanUseSwipe(bool on);
    bool getOptIsMusicEnabled() const { return isMusicEnabled; }
    void setOptIsMusicEnabled(bool on);

    /// Counts the starts of the app.
    int getCounterSession() const { return counterSession; }
    void setCounterSession(int count);

    const std::string& getStoreURL() const { return storeURL; }
    void setStoreURL(const std::string& link) { storeURL = link; }

    /// Stores the defaults, unless a reading position has been stored before.
    void firstRun();

    std::vector<std::string> languages;
    std::string systemLanguage;

private:
    const engine::Value& chapterAt(int index) const;
    void restorePosition();

    engine::Array chapters;
    std::string device;
    std::string bookName;
    std::string language;
    std::string storeURL;
    int currentChapter = 0;
    int currentPage = 0;
    std::string trackName;
    float trackNumber = 0;
    int audio = 0;
    int counterSession = 0;
    bool canUseSwipe = false;
    bool isMusicEnabled = false;
};
