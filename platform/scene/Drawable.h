#pragma once

#include "render/Batch.h"
#include "scene/Node.h"

namespace engine {

/// A node that shows textures: sprites, skeletons and particle systems.
class Drawable : public Node {
public:
    Blend blend() const { return blendFactors; }
    void setBlend(Blend blend) { blendFactors = blend; }

    /// Null is the standard program.
    Program* program() const { return customProgram; }
    void setProgram(Ref<Program> program) { customProgram = std::move(program); }

protected:
    /// What `draw` hands the renderer with its triangles.
    Material material(Texture* texture, const Transform& toWorld) const {
        if (customProgram)
            customProgram->setNodeToWorld(toWorld);
        return {texture, blendFactors, customProgram};
    }

    /// The displayed colour and opacity as a vertex colour.
    Rgba tint() const { return premultiplied(displayedColor(), displayedOpacity()); }

private:
    Blend blendFactors;
    Ref<Program> customProgram;
};

} // namespace engine
