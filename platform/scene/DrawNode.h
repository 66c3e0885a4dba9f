#pragma once

#include "render/Batch.h"
#include "scene/Node.h"

namespace engine {

/// Plain shapes that stay until they are cleared. Their colours have straight alpha.
class DrawNode : public Node {
public:
    void addSolidRect(const Rect& box, Rgba color);
    void clear() { shapes.clear(); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::vector<Quad> shapes;
};

} // namespace engine
