#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

class QORFileUtils {
public:
    struct WriteToFileListener {
        std::function<void(const std::string& name, bool success)> onWriteFinished;
    };

    /// What follows the last "." anywhere in the path; empty without one.
    static std::string getFileExt(std::string_view path);
    static std::string getFileNameFromPath(std::string_view path);

    /// Makes the folder of a store in the data folder. False, said in one line that gives the reason, when there is no
    /// data folder, when the folder leads elsewhere, as through a link, or when it cannot be made: nothing is written
    /// there, nor deleted.
    static bool createStoreFolder(std::string_view path);

    /// Deletes the files of a store folder that its cache does not name, as a killed or failed run may leave them, and
    /// says how many in one line. Folders and hidden names (drafts of writes under way) are left alone.
    static void removeLeftovers(std::string_view folder, const std::set<std::string, std::less<>>& named);

    /// The size of the file, or 0 when there is none.
    static std::uintmax_t sizeOf(std::string_view path);

    /// Writes the file whole or not at all.
    static bool writeToFile(std::string_view data, std::string_view path);

    /// Writes on the writer's thread, one file after another in the order asked. The listener hears `name` and the
    /// outcome once, on that thread, or inside this call when the thread cannot be started.
    static void writeToFileAsync(std::string data, std::string path, std::string name,
                                 WriteToFileListener listener = {});
};
