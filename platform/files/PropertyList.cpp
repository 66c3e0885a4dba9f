#include "files/PropertyList.h"

#include "base/Log.h"
#include "files/FileSystem.h"

#include <pugixml.hpp>

#include <array>
#include <set>

namespace engine {
namespace {

/// Far beyond any real file, and far below what would overflow the stack.
constexpr int maxDepth = 64;

std::optional<Value> parse(pugi::xml_node node, int depth);

std::optional<Value> parseArray(pugi::xml_node node, int depth) {
    Array array;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        auto item = parse(child, depth + 1);
        if (!item)
            return std::nullopt;
        array.push_back(std::move(*item));
    }
    return array;
}

std::optional<Value> parseDictionary(pugi::xml_node node, int depth) {
    Dictionary dictionary;
    for (const pugi::xml_node key : node.children("key")) {
        auto item = parse(key.next_sibling(), depth + 1);
        if (!item)
            return std::nullopt;
        dictionary.insert_or_assign(key.child_value(), std::move(*item));
    }
    return dictionary;
}

std::optional<Value> parse(pugi::xml_node node, int depth) {
    if (depth > maxDepth)
        return std::nullopt;

    const std::string_view kind = node.name();
    if (kind == "dict")
        return parseDictionary(node, depth);
    if (kind == "array")
        return parseArray(node, depth);
    if (kind == "true" || kind == "false")
        return kind == "true";

    Value text = node.child_value();
    if (kind == "integer")
        return text.asInt();
    if (kind == "real")
        return text.asDouble();
    if (kind == "string" || kind == "data" || kind == "date")
        return text;
    return std::nullopt;
}

/// U+FFFD stands for what a well-formed file cannot hold.
constexpr std::string_view replacement = "\xEF\xBF\xBD";

/// The character that begins the UTF-8 text and its length in bytes; nothing for bytes that begin none.
std::optional<std::pair<char32_t, std::size_t>> firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || length > text.size())
        return std::nullopt;
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next >> 6) != 0x2)
            return std::nullopt;
        character = (character << 6) | (next & 0x3F);
    }
    constexpr std::array<char32_t, 5> leastOfLength{0, 0, 0x80, 0x800, 0x10000};
    if (character < leastOfLength[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    return std::pair{character, length};
}

/// What XML 1.0 allows in a document, as text or as a reference.
bool isXmlCharacter(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           c >= 0x10000;
}

/// A carriage return is escaped: a parser would turn a bare one into a line feed. Characters that XML 1.0 forbids,
/// even escaped, and bytes that are no UTF-8 become U+FFFD, so that strict readers take the file.
std::string escaped(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto character = firstCharacter(text);
        const std::size_t length = character ? character->second : 1;
        if (!character || !isXmlCharacter(character->first))
            result += replacement;
        else if (text[0] == '&')
            result += "&amp;";
        else if (text[0] == '<')
            result += "&lt;";
        else if (text[0] == '>')
            result += "&gt;";
        else if (text[0] == '\r')
            result += "&#13;";
        else
            result += text.substr(0, length);
        text.remove_prefix(length);
    }
    return result;
}

void append(std::string& xml, const Value& value, const std::string& indent) {
    if (value.is<Dictionary>()) {
        xml += indent + "<dict>\n";
        // Keys that differ only in what is replaced would come out alike: the first of them is written.
        std::set<std::string, std::less<>> written;
        for (const auto& [key, item] : value.asDictionary()) {
            std::string shown = escaped(key);
            if (item.isNull() || !written.insert(shown).second)
                continue;
            xml += fmt::format("{}\t<key>{}</key>\n", indent, shown);
            append(xml, item, indent + '\t');
        }
        xml += indent + "</dict>\n";
    } else if (value.is<Array>()) {
        xml += indent + "<array>\n";
        for (const Value& item : value.asArray())
            append(xml, item, indent + '\t');
        xml += indent + "</array>\n";
    } else if (value.is<bool>()) {
        xml += fmt::format("{}<{}/>\n", indent, value.asBool());
    } else if (!value.isNull()) {
        const char* kind = value.is<int>() ? "integer" : value.is<double>() ? "real" : "string";
        xml += fmt::format("{0}<{1}>{2}</{1}>\n", indent, kind, escaped(value.asString()));
    }
}

} // namespace

Value readPropertyList(std::string_view path) {
    if (const auto xml = files::read(path)) {
        if (auto value = parsePropertyList(*xml))
            return std::move(*value);
        log("Damaged property list {}", files::withinAssets(path));
    }
    return Dictionary();
}

bool writePropertyList(std::string_view path, const Value& value) {
    return files::write(path, formatPropertyList(value));
}

std::optional<Value> parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    // Without the extra flag a string of blanks would read as empty.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::nullopt;
    return parse(document.child("plist").first_child(), 0);
}

std::string formatPropertyList(const Value& value) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    append(xml, value, "");
    return xml + "</plist>\n";
}

bool keepsText(std::string_view text) {
    while (!text.empty()) {
        const auto character = firstCharacter(text);
        if (!character || !isXmlCharacter(character->first))
            return false;
        text.remove_prefix(character->second);
    }
    return true;
}

} // namespace engine
