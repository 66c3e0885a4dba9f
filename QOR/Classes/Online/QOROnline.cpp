#include "Online/QOROnline.h"

#include "Core/QORConstants.h"
#include "Core/QORFileUtils.h"
#include "base/MainThread.h"
#include "net/Url.h"

bool QOROnline::isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string QOROnline::contentAddress(std::string_view path) {
    const std::string server = QORConstants::contentServer();
    return server.empty() ? "" : server + std::string(path);
}

std::string QOROnline::pathSegment(std::string_view name) {
    return isPlainFileName(name) ? engine::percentEncoded(name) : "";
}

void QOROnline::get(std::string address, std::string tag, std::size_t sizeLimit, engine::http::Completion completion) {
    if (!engine::isUrlWithScheme(address, {"http", "https"}))
        return;
    engine::http::send({.url = std::move(address), .tag = std::move(tag), .sizeLimit = sizeLimit},
                       std::move(completion));
}

void QOROnline::storeFile(std::string bytes, std::string path, std::string name,
                          std::function<void(bool success)> stored) {
    QORFileUtils::WriteToFileListener listener{[stored = std::move(stored)](const std::string&, bool success) {
        engine::postToMainThread([stored, success] { stored(success); });
    }};
    QORFileUtils::writeToFileAsync(std::move(bytes), std::move(path), std::move(name), std::move(listener));
}
