/*
 * Gathers reading time and pages read in one JSON document, saves it and uploads it at intervals.
 * init must come first, as it loads or starts the document; until then counting, saving and
 * sending do nothing. update adds up seconds in memory and, on three separate timers, moves them
 * into the document, writes the file and sends the text. A successful upload returns through the
 * listener set in init and zeroes sections and seconds, while user, book and biography mark stay.
 */
#include "Online/QORLoggingManager.h"

#include "Online/OnePerStart.h"
#include "Online/QOROnlineManager.h"
#include "files/FileSystem.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

// Defined here, so that the header needs no rapidjson.
struct QORLoggingManager::Document {
    rapidjson::Document json;

    /// What the members must be for the operations to read and write them.
    bool isValid() const {
        // The getters used later require these types, so a file with "sections" as text is refused
        // here. "seconds" may be any number, as resetStackedLog writes an integer zero.
        if (!json.IsObject())
            return false;
        const auto has = [&](const char* name, auto test) {
            const auto member = json.FindMember(name);
            return member != json.MemberEnd() && test(member->value);
        };
        return has("userCode", [](const auto& v) { return v.IsUint64(); }) &&
               has("sections", [](const auto& v) { return v.IsInt(); }) &&
               has("seconds", [](const auto& v) { return v.IsNumber(); }) &&
               has("idBook", [](const auto& v) { return v.IsInt(); }) &&
               has("bio", [](const auto& v) { return v.IsInt(); });
    }

    // The member must exist; isValid and startNewLog see to that.
    rapidjson::Value& operator[](const char* name) { return json[name]; }
    auto& allocator() { return json.GetAllocator(); }
};

namespace {

// Bit 30 is the highest that a 32-bit int holds beside its sign.
constexpr int lastMarkedPage = 30;

} // namespace

namespace {

OnePerStart<QORLoggingManager> instance;

} // namespace

QORLoggingManager* QORLoggingManager::getInstance() {
    return instance.get();
}

void QORLoggingManager::destroyInstance() {
    instance.destroy();
}

QORLoggingManager::QORLoggingManager() : document(std::make_unique<Document>()) {}

// Here, where Document is complete, as the unique_ptr has to delete it.
QORLoggingManager::~QORLoggingManager() = default;

void QORLoggingManager::init(QORBookModel* model) {
    book = model;
    QOROnlineManager::getInstance()->setSendLogsListener([this, token = std::weak_ptr(alive)](bool success) {
        if (success && token.lock())
            resetStackedLog();
    });
    loadJson();
}

std::string QORLoggingManager::path() const {
    return engine::files::writableFolder() + "tracking_log_stacked.json";
}

void QORLoggingManager::loadJson() {
    const engine::files::StoreStart start = engine::files::openStore(path(), [this](std::string_view text) {
        // Iterative, so that a deeply nested file cannot exhaust the stack; and UTF-8, as it is uploaded.
        document->json.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(),
                                                                                                     text.size());
        return !document->json.HasParseError() && document->isValid();
    });
    // A file that could not be read is left as it is, and this run's reading is counted apart from it.
    keepsFile = start != engine::files::StoreStart::InMemory;
    // keepsFile must be set by now: startNewLog saves at once, and savingJSON asks it.
    if (start != engine::files::StoreStart::Read)
        startNewLog();
}

void QORLoggingManager::startNewLog() {
    rapidjson::Document& json = document->json;
    // Also discards whatever a refused file left in the document.
    json.SetObject();
    json.AddMember("userCode", std::uint64_t{0}, json.GetAllocator());
    json.AddMember("sections", 0, json.GetAllocator());
    json.AddMember("seconds", 0.0, json.GetAllocator());
    json.AddMember("idBook", 1, json.GetAllocator());
    json.AddMember("bio", 0, json.GetAllocator());
    savingJSON();
}

std::string QORLoggingManager::text() const {
    rapidjson::StringBuffer buffer(nullptr, 256);
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document->json.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

bool QORLoggingManager::isLoaded() const {
    // A document is null until it has been parsed or made an object.
    return document->json.IsObject();
}

void QORLoggingManager::savingJSON() {
    if (!isLoaded() || !keepsFile)
        return;
    engine::files::write(path(), text());
}

void QORLoggingManager::reloadKeyUser() {
    if (!isLoaded())
        return;
    rapidjson::Document& json = document->json;
    // Removed first, as AddMember does not replace but would add a second "userCode".
    json.RemoveMember("userCode");
    json.AddMember("userCode", QOROnlineManager::getInstance()->getKeyUser(), json.GetAllocator());
    savingJSON();
}

void QORLoggingManager::updateTrackingLog() {
    if (!isLoaded())
        return;
    Document& log = *document;
    // Moved, not copied: the counter is zeroed below so that no second is added twice.
    log["seconds"].SetDouble(log["seconds"].GetDouble() + static_cast<double>(elapsedSeconds));
    elapsedSeconds = 0;
    // Page 3 turns sections 5 into 5 | 8 = 13, and reading it again changes nothing. The initial
    // page -1 marks nothing.
    if (currentPage == biographyPage)
        log["bio"].SetInt(1);
    else if (currentPage >= 0 && currentPage <= lastMarkedPage)
        log["sections"].SetInt(log["sections"].GetInt() | (1 << currentPage));
}

void QORLoggingManager::sendData() {
    if (!isLoaded())
        return;
    QOROnlineManager::getInstance()->sendLogs(text());
}

void QORLoggingManager::setPage(const int& page) {
    // A page is marked only if updateTrackingLog runs while it is current; seconds not yet moved
    // into the log are dropped here.
    currentPage = page;
    elapsedSeconds = 0;
}

void QORLoggingManager::resetStackedLog() {
    if (!isLoaded())
        return;
    (*document)["sections"].SetInt(0);
    (*document)["seconds"].SetInt(0);
    // Saved at once, so that a restart does not load and upload the same reading again.
    savingJSON();
}

void QORLoggingManager::enterBackground() {
    if (!isLoaded() || !QOROnlineManager::getInstance()->isLogged())
        return;
    updateTrackingLog();
    savingJSON();
}

void QORLoggingManager::update(float seconds) {
    // Without a login neither the seconds nor the timers advance.
    if (!isLoaded() || !QOROnlineManager::getInstance()->isLogged())
        return;
    elapsedSeconds += seconds;
    // The work is done on the call after the timer has reached its period: with steps of 0.5 s,
    // four calls bring it to 2 and the fifth refreshes and starts again from 0.
    if (refreshTimer < refreshPeriod)
        refreshTimer += seconds;
    else {
        refreshTimer = 0;
        updateTrackingLog();
    }
    if (saveTimer < savePeriod)
        saveTimer += seconds;
    else {
        saveTimer = 0;
        savingJSON();
    }
    // With no page bit set, the timer is halved instead of cleared, so from 180 it falls to 90 and
    // the next attempt comes after about 90 s. The biography page sets no bit and so starts no
    // upload by itself.
    if (sendTimer < sendPeriod)
        sendTimer += seconds;
    else if ((*document)["sections"].GetInt() == 0)
        sendTimer /= 2;
    else {
        sendTimer = 0;
        sendData();
    }
}
