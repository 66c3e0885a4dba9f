#pragma once

#include "scene/Director.h"

#include <gmock/gmock.h>

/// A running scene with no host, no files and no GL, and a record of what happened in it.
class BareScene : public testing::Test {
protected:
    using Record = std::vector<std::string>;

    void SetUp() override {
        engine::Director::instance().replaceScene(scene);
        step();
    }
    void TearDown() override { engine::Director::instance().end(); }

    static void step(float dt = 1.0f / 60) { engine::Director::instance().step(dt); }

    template <class T = engine::Node, class... Args>
    static T* addTo(engine::Node* parent, Args&&... args) {
        T* node = engine::create<T>(std::forward<Args>(args)...);
        parent->addChild(node);
        return node;
    }

    auto note(std::string what) {
        return [this, what = std::move(what)] { record.push_back(what); };
    }
    Record takeRecord() { return std::exchange(record, {}); }

    Record record;
    engine::Scene* scene = engine::create<engine::Scene>();
};
