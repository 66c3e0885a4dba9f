#include "Core/QORFileUtils.h"

#include "base/Log.h"
#include "files/FileSystem.h"
#include "files/Writer.h"

std::string QORFileUtils::getFileExt(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return std::string(dot == std::string_view::npos ? "" : path.substr(dot + 1));
}

std::string QORFileUtils::getFileNameFromPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool QORFileUtils::createStoreFolder(std::string_view path) {
    if (engine::files::writableFolder().empty()) {
        engine::log("There is no data folder: nothing is stored in {}", path);
        return false;
    }
    if (!engine::files::isWritableFolder(path)) {
        engine::log("{} leads outside the data folder: nothing is stored there", path);
        return false;
    }
    if (!engine::files::createFolder(path)) {
        engine::log("Cannot create {}: nothing is stored there", path);
        return false;
    }
    return true;
}

bool QORFileUtils::writeToFile(std::string_view data, std::string_view path) {
    const bool written = engine::files::write(path, data);
    if (!written)
        engine::log("can not create file {}", path);
    return written;
}

void QORFileUtils::writeToFileAsync(std::string data, std::string path, std::string name,
                                    WriteToFileListener listener) {
    std::string target = path;
    engine::files::writeInTurn(
        std::move(target), std::move(data),
        [path = std::move(path), name = std::move(name), listener = std::move(listener)](bool written) {
            if (!written)
                engine::log("can not create file {}", path);
            if (listener.onWriteFinished)
                listener.onWriteFinished(name, written);
        });
}
