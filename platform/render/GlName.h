#pragma once

namespace engine {

/// Owns a GL object. It empties itself when the context is lost, which tells its holder to build the object again.
class GlName {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer, Program };

    explicit GlName(Kind objectKind) : kind(objectKind) {}
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { reset(); }

    /// 0 when empty.
    operator unsigned() const { return context == currentContext ? name : 0; }

    /// Makes a new object in place of the one held.
    void generate();
    void reset();

    /// Empties every name without deleting anything.
    static void forgetAll() { ++currentContext; }

private:
    static unsigned currentContext;

    Kind kind;
    unsigned name = 0;
    unsigned context = 0;
};

} // namespace engine
