/*
 * Makes a uniquely named folder in the system's temporary directory, or ends the process, and
 * deletes it on destruction.
 */
#include "drive/TemporaryFolder.h"

#include <cstdio>
#include <cstdlib>

namespace drive {

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string name = std::filesystem::temp_directory_path(error) / "book-XXXXXX";
    // mkdtemp replaces the X's in place, so name then holds the real path.
    if (error || !mkdtemp(name.data())) {
        std::perror("Cannot make a temporary folder");
        std::exit(EXIT_FAILURE);
    }
    folder = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace drive
