#pragma once

#include "scene/Node.h"

namespace engine {

/// Shows its children only inside the shape of its stencil, and nothing while it has none.
class ClippingNode : public Node {
public:
    /// The stencil stands in this node's space and runs with it, but is not a child and is never seen.
    Node* stencil() const { return companion(); }
    void setStencil(Node* stencil) { setCompanion(stencil); }

    /// A stencil pixel counts when its texture alpha exceeds this, whatever the stencil's opacity and program.
    /// From 1 up, the stencil's whole geometry counts.
    void setAlphaThreshold(float alpha) { threshold = alpha; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    float threshold = 1;
};

} // namespace engine
