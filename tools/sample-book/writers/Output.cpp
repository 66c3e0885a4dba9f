/*
 * Reads whole files and puts a job's results into the asset tree, with `produce` as the one way
 * in. The other write methods turn their value into bytes and hand them to `write`, which has
 * `produce` make a draft beside the target, rename it into place and then remember the path. A
 * path is therefore remembered only once its file stands complete.
 */
#include "writers/Output.h"

#include <pugixml.hpp>

#include <atomic>
#include <fstream>
#include <sstream>

namespace sample {
namespace {

// Recurses through arrays and objects. In a dict each value directly follows its key, as readers
// of the format pair them by order.
void appendPlist(pugi::xml_node parent, const Json& value) {
    using enum Json::Type;
    switch (value.type()) {
    case Bool:
        parent.append_child(value.flag() ? "true" : "false");
        break;
    case Integer:
    case Real:
        parent.append_child(value.type() == Real ? "real" : "integer").text() = value.dump().c_str();
        break;
    case Null:
    case String:
        parent.append_child("string").text() = value.string().c_str();
        break;
    case Array:
    case Object:
        pugi::xml_node container = parent.append_child(value.isObject() ? "dict" : "array");
        for (const Json& item : value) {
            if (value.isObject())
                container.append_child("key").text() = item.key().c_str();
            appendPlist(container, item);
        }
    }
}

} // namespace

std::string readFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        fail("cannot read {}", file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

Json readJson(const std::filesystem::path& file) {
    const std::string text = readFile(file);
    return within(file.string(), [&] { return Json::parse(text); });
}

void Output::produce(const std::string& path, const std::function<bool(const std::filesystem::path&)>& make) {
    if (path.empty() || path[0] == '/' || path.find("..") != path.npos)
        fail("\"{}\" is no path within the asset tree", path);
    // One counter for all Output objects, so two jobs that draft the same file at once get
    // different names. The draft lies in the target's own directory, which keeps the rename within
    // one file system.
    static std::atomic<int> drafts;
    const auto file = root / path;
    const auto draft = file.parent_path() / fmt::format(".{}-{}", drafts++, file.filename().string());
    std::filesystem::create_directories(file.parent_path());
    if (!make(draft))
        fail("cannot write {}", file.string());
    std::filesystem::rename(draft, file);
    written.insert(path);
}

void Output::write(const std::string& path, std::string_view content) {
    produce(path, [&](const std::filesystem::path& file) {
        std::ofstream stream(file, std::ios::binary);
        // The flush comes before the test, so that an error while emptying the buffer counts too.
        return bool(stream << content << std::flush);
    });
}

void Output::writePicture(const std::string& path, const Picture& picture) {
    write(path, path.ends_with(".jpg") ? picture.jpeg() : picture.png());
}

void Output::writePlist(const std::string& path, const Json& value) {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    appendPlist(plist, value);
    std::ostringstream text;
    document.save(text, " ");
    write(path, text.str());
}

} // namespace sample
