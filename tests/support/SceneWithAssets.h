/*
 * Gives each test a new temporary folder as the host's asset root, with helpers that fill it, and
 * gathers what the observer is told as "word details" lines. The folder and the observer last as
 * long as the fixture.
 */
#pragma once

#include "base/Log.h"
#include "device/Host.h"
#include "support/BareScene.h"

#include <png.h>

#include <filesystem>
#include <fstream>

/// A bare scene over an empty asset tree of its own, and what the layer reported.
class SceneWithAssets : public BareScene {
protected:
    SceneWithAssets() {
        // mkdtemp writes the unique name over the X's, hence a string that can be modified.
        std::string folder = testing::TempDir() + "assets-XXXXXX";
        assets = mkdtemp(folder.data());
        engine::host().assetRoot = assets;
        engine::setObserver([this](std::string_view word, std::string_view details) {
            reports.push_back(fmt::format("{} {}", word, details));
        });
    }
    ~SceneWithAssets() override {
        // The observer captures this fixture, so it must be gone before the reports are.
        engine::setObserver(nullptr);
        std::filesystem::remove_all(assets);
    }

    void writeAsset(const std::string& path, std::string_view bytes) const {
        std::ofstream(place(path), std::ios::binary) << bytes;
    }

    void writeWhitePicture(const std::string& path, unsigned width, unsigned height) const {
        png_image image{.version = PNG_IMAGE_VERSION, .width = width, .height = height, .format = PNG_FORMAT_RGBA};
        // 255 in all four channels makes each pixel white and fully opaque.
        const std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image), 255);
        ASSERT_TRUE(png_image_write_to_file(&image, place(path).c_str(), 0, pixels.data(), 0, nullptr));
    }

    void installFont() const {
        std::filesystem::copy("/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf", place("fonts/book.otf"));
    }

    std::filesystem::path assets;
    Record reports;

private:
    // Creates the folders on the way, since neither a file stream nor libpng would:
    // "fonts/book.otf" needs "fonts" first.
    std::filesystem::path place(const std::string& path) const {
        std::filesystem::create_directories((assets / path).parent_path());
        return assets / path;
    }
};
