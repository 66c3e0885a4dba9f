/*
 * Builds and tears down a small book in temporary folders: the constructor points the host at them
 * and writes the property lists before it asks for the manager, and the destructor empties the
 * configuration so that no later test finds this server's address.
 */
#include "QOR/Online/OnlineBook.h"

#include "device/Host.h"
#include "files/PropertyList.h"
#include "support/Pictures.h"

#include <fstream>

using namespace engine;

OnlineBook::OnlineBook() {
    host().assetRoot = assets.path();
    host().dataFolder = data.path();
    const Value chapter = Dictionary{{"ChapterName", "One"}, {"Pages", Array{Dictionary{}, Dictionary{}}}};
    assets.put("Plist/BookModel-ipad.plist",
               formatPropertyList(
                   Dictionary{{"Chapters", Array{chapter}},
                              {"Settings", Dictionary{{"BookName", "small"}, {"Languages", Array{"en", "es"}}}}}));
    assets.put("QORAppsLinks.plist", formatPropertyList(Dictionary{{"small", "https://store.example/small"},
                                                                   {"all_android", "https://store.example/all"}}));
    // Made before there is a server, so that its own start asks nothing of it.
    QORManager::sharedQORManager();
    host().configuration["content-server"] = server.url();
}

OnlineBook::~OnlineBook() {
    host().configuration.clear();
}

std::vector<std::string> OnlineBook::requested() {
    std::vector<std::string> paths;
    const auto received = server.received();
    // `seen` lives on between calls: if earlier calls returned three paths, this one starts at
    // index 3.
    for (; seen < received.size(); ++seen)
        paths.push_back(received[seen].target);
    return paths;
}

std::string OnlineBook::file(const std::string& name) const {
    std::ifstream stream(data / name, std::ios::binary);
    // A file that cannot be opened gives an empty string, so use `hasFile` to tell a missing file
    // from an empty one.
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string OnlineBook::blackPicture(int width, int height) {
    return blackPng(width, height);
}
