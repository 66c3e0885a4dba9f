#pragma once

#include "Core/QORReader.h"
#include "render/Program.h"
#include "scene/ClippingNode.h"

class QORClippingNode : public engine::ClippingNode {
public:
    /// Sets the program on `node` and on everything below it that draws.
    static void setProgram(engine::Node* node, engine::Program* program);
};

/// For content that wants to know when a mask has taken it in.
class QORMaskChild {
public:
    virtual ~QORMaskChild() = default;
    virtual void addedToMask() = 0;
};

/// Shows its children only inside the opaque pixels of the one named "mask". On entering it moves them all into its
/// clipping node: they enter a second time there, without their actions and per-frame work.
class QORMask : public engine::Node {
public:
    void onEnter() override;

    const engine::Ref<QORClippingNode> clippingNode = engine::makeRef<QORClippingNode>();

private:
    void takeIn(engine::Node& child, int z);
};

using QORMaskReader = QORReader<QORMask>;
