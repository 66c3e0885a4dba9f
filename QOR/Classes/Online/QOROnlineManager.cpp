#include "Online/QOROnlineManager.h"

#include "Core/QORConstants.h"
#include "net/Http.h"

QOROnlineManager* QOROnlineManager::getInstance() {
    static auto* const instance = new QOROnlineManager;
    return instance;
}

void QOROnlineManager::sendLogs(const std::string& text) {
    const std::string address = QORConstants::trackingAddress();
    // No server, no request; an address that the client refuses fails as an answer would.
    if (address.empty())
        return;
    engine::http::send({.method = engine::http::Method::Post,
                        .url = address,
                        .headers = headers,
                        .body = text.substr(0, text.find('\0')),
                        // Never behind the pictures.
                        .lane = engine::http::Lane::Prompt},
                       [this](const engine::http::Response& response) { onSendLogsRequestCompleted(response.status); });
}

void QOROnlineManager::onSendLogsRequestCompleted(int status) {
    if (sendLogsListener)
        sendLogsListener(status == 200);
}
