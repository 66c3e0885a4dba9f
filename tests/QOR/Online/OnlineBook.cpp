#include "QOR/Online/OnlineBook.h"

#include "device/Host.h"
#include "files/PropertyList.h"

#include <png.h>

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
    for (; seen < received.size(); ++seen)
        paths.push_back(received[seen].target);
    return paths;
}

std::string OnlineBook::file(const std::string& name) const {
    std::ifstream stream(data / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string OnlineBook::blackPicture(int width, int height) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp writing, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(writing))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row((width + 7) / 8, 0);
    for (int y = 0; y < height; ++y)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}
