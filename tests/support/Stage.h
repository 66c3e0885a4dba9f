#pragma once

#include "drive/Simulator.h"
#include "support/Checks.h"
#include "support/TemporaryFolder.h"

/// For tests of the layer and of widgets: an empty running scene on a simulated device, without the book. Time,
/// touches, pixels and `trace` come from drive::Simulator. One point is one pixel.
class Stage : public testing::Test, protected drive::Simulator {
protected:
    explicit Stage(standin::DeviceClass device = standin::DeviceClass::Tablet);

    /// Files that the test has not written are then taken from the sample book.
    static void useSampleBook();

    // These write into the asset folder, making the folders on the way.

    void writeAsset(const std::string& path, std::string_view bytes) const { assets.put(path, bytes); }
    void writePng(const std::string& path, int width, int height, engine::Rgba color = {}) const;
    /// `paint` is asked for each pixel, from the bottom left; its alpha is straight.
    void writePng(const std::string& path, int width, int height,
                  const std::function<engine::Rgba(int x, int y)>& paint) const;

    /// Makes a node and adds it to the scene.
    template <class T = engine::Node, class... Args>
    T* add(Args&&... args) {
        T* node = engine::create<T>(std::forward<Args>(args)...);
        scene->addChild(node);
        return node;
    }

    const TemporaryFolder assets;
    const TemporaryFolder data;
    /// Gone once the test has replaced it.
    engine::Scene* scene = nullptr;
};
