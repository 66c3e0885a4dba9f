#include "files/PropertyList.h"

#include "base/Log.h"
#include "files/FileSystem.h"

#include <pugixml.hpp>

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

/// Control characters are escaped too: a parser would turn a bare carriage return into a line feed.
std::string escaped(std::string_view text) {
    std::string result;
    for (const unsigned char c : text) {
        if (c == '&')
            result += "&amp;";
        else if (c == '<')
            result += "&lt;";
        else if (c == '>')
            result += "&gt;";
        else if (c < ' ' && c != '\n' && c != '\t')
            result += fmt::format("&#{};", int{c});
        else
            result += static_cast<char>(c);
    }
    return result;
}

void append(std::string& xml, const Value& value, const std::string& indent) {
    if (value.is<Dictionary>()) {
        xml += indent + "<dict>\n";
        for (const auto& [key, item] : value.asDictionary()) {
            if (item.isNull())
                continue;
            xml += fmt::format("{}\t<key>{}</key>\n", indent, escaped(key));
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

} // namespace engine
