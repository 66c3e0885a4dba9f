#pragma once

#include "art/Picture.h"

#include <filesystem>
#include <functional>
#include <set>

namespace sample {

std::string readFile(const std::filesystem::path& file);
Json readJson(const std::filesystem::path& file);

/// Writes one job's files into the asset tree and remembers their paths.
class Output {
public:
    explicit Output(std::filesystem::path root) : root(std::move(root)) {}

    /// Lets `make` write a file that then takes the path's place whole, since jobs may share a file.
    void produce(const std::string& path, const std::function<bool(const std::filesystem::path&)>& make);
    void write(const std::string& path, std::string_view content);
    /// As JPEG or PNG, by the path's ending.
    void writePicture(const std::string& path, const Picture& picture);
    void writePlist(const std::string& path, const Json& value);

    bool holds(const std::string& path) const { return written.contains(path); }
    const std::set<std::string>& paths() const { return written; }

private:
    std::filesystem::path root;
    std::set<std::string> written;
};

} // namespace sample
