#include "Core/QORFileUtils.h"

#include "base/Log.h"
#include "base/MainThread.h"
#include "files/FileSystem.h"

#include <system_error>
#include <thread>

namespace {

struct WriteRequest {
    engine::BackgroundWork underWay;
    std::string data;
    std::string path;
    std::string name;
    QORFileUtils::WriteToFileListener listener;

    void report(bool success) const {
        if (listener.onWriteFinished)
            listener.onWriteFinished(name, success);
    }
};

} // namespace

std::string QORFileUtils::getFileExt(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return std::string(dot == std::string_view::npos ? "" : path.substr(dot + 1));
}

std::string QORFileUtils::getFileNameFromPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool QORFileUtils::writeToFile(std::string_view data, std::string_view path) {
    const bool written = engine::files::write(path, data);
    if (!written)
        engine::log("can not create file {}", path);
    return written;
}

void QORFileUtils::writeToFileAsync(std::string data, std::string path, std::string name,
                                    WriteToFileListener listener) {
    // Shared, so that the listener is still at hand when the thread fails to start.
    const auto request = std::make_shared<WriteRequest>(WriteRequest{
        .data = std::move(data), .path = std::move(path), .name = std::move(name), .listener = std::move(listener)});
    try {
        std::thread([request] { request->report(writeToFile(request->data, request->path)); }).detach();
    } catch (const std::system_error&) {
        request->report(false);
    }
}
