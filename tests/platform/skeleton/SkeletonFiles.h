#pragma once

#include "skeleton/Skeleton.h"
#include "support/SceneWithAssets.h"

/// Loads skeletons written out in the test, over an atlas with one white 20 by 10 image named "plank".
class SkeletonFiles : public SceneWithAssets {
protected:
    static constexpr std::string_view plankAtlas = "\npage.png\nsize: 20,10\nplank\n  xy: 0, 0\n  size: 20, 10\n";

    SkeletonFiles() { writeWhitePicture("page.png", 20, 10); }

    /// Each call has files of its own: figure1, figure2 and so on.
    engine::Skeleton* load(std::string_view json, std::string_view atlas = plankAtlas) {
        const std::string name = fmt::format("figure{}", ++figures);
        writeAsset(name + ".json", json);
        writeAsset(name + ".atlas", atlas);
        return engine::Skeleton::load(name + ".json", name + ".atlas");
    }

    static auto isAt(float x, float y) {
        return testing::FieldsAre(testing::FloatNear(x, 0.01f), testing::FloatNear(y, 0.01f));
    }
    static auto isBox(float x, float y, float width, float height) {
        return testing::FieldsAre(isAt(x, y), isAt(width, height));
    }

private:
    int figures = 0;
};
