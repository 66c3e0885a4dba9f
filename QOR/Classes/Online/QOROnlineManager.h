#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// The client of the education service, which receives the reading-time log.
class QOROnlineManager {
public:
    static QOROnlineManager* getInstance();

    /// Hears whether each upload succeeded, which only an answer of 200 means.
    void setSendLogsListener(std::function<void(bool success)> listener) { sendLogsListener = std::move(listener); }
    bool isLogged() const { return logged; }
    std::uint64_t getKeyUser() const { return keyUser; }

    /// Posts the text, up to any NUL in it. Without a service configured nothing is sent and nothing is heard.
    void sendLogs(const std::string& text);

private:
    void onSendLogsRequestCompleted(int status);

    std::function<void(bool success)> sendLogsListener;
    bool logged = true;
    std::uint64_t keyUser = 0;
    std::vector<std::string> headers{"Content-Type: application/json; charset=utf-8"};
};
