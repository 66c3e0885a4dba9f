#pragma once

#include "base/Event.h"
#include "base/Geometry.h"
#include "base/Object.h"
#include "render/GlName.h"
#include "render/Image.h"

namespace engine {

enum class PixelFormat { Rgba8888, Rgb888, Rgb565 };

/// A picture on the GPU. It comes back by itself after a lost context. Texture coordinate (0, 0) is the top left.
class Texture : public Object {
public:
    /// Null when the file is missing or undecodable. TextureCache shares the result.
    static Ref<Texture> fromFile(std::string_view path);
    static Ref<Texture> fromImage(Image image);
    /// Whether a texture made from that file, as named to fromFile, exists, cached or not.
    static bool isHeld(std::string_view path);
    /// For a Framebuffer to draw into. Its pixels outlive the context only through Renderer::prepareForContextLoss.
    static Ref<Texture> blank(int width, int height, PixelFormat format);

    ~Texture() override;

    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// What it counts for in usage().
    std::size_t byteSize() const;
    bool isOpaque() const { return opaque; }
    /// In pixels from the top left. Whatever is sampled outside it is transparent.
    const Rect& inkBounds() const { return ink; }

    /// A part of a picture in pixels from the top left, sampled opaque all over or not.
    struct InkBox {
        Rect pixels;
        bool opaque;
    };
    /// Boxes that overlap nowhere and hold all the ink, so that a large drawing may leave out the empty parts and
    /// blend only the rest. Empty for a texture that is opaque all over or holds no ink, or was not made from pixels.
    std::span<const InkBox> inkBoxes() const { return boxes; }

    /// What the drawing learns of a picture's pixels before it is uploaded. Any thread may work it out.
    struct Ink {
        bool opaque = false;
        Rect bounds;
        std::vector<InkBox> boxes;
    };
    static Ink inkOf(const Image& image);

    /// Replaces the pixels and the size of a texture made from an image.
    void setImage(Image image);

    /// After a lost context, comes back from its pixels as read just before the loss, else blank, and never from its
    /// file: a picture from outside is not decoded on the main thread, nor unjudged.
    void keepOffItsFile();

    /// Binds it to the active texture unit and returns its GL name.
    unsigned bind();

    /// A texture of a file made from its decoded pixels a band at a time, over as many calls as it takes, so that no
    /// frame carries a whole picture. Should the context be lost on the way, the texture reloads from its file when it
    /// is next bound, as any other does.
    class Upload {
    public:
        Upload(std::string path, Image image, Ink ink);

        /// Sends whole bands while they fit in `bytes`, and one at least; the bytes sent. The first call also makes
        /// the texture's storage, which costs about as much as the whole picture.
        std::size_t send(std::size_t bytes);
        bool isBegun() const { return top > 0; }
        bool isDone() const { return top >= pixels.height(); }
        std::size_t size() const { return sizeof(Rgba) * pixels.width() * pixels.height(); }
        const Ref<Texture>& texture() const { return made; }

    private:
        Ref<Texture> made;
        Image pixels;
        int top = 0; ///< The first row not yet sent.
    };

    struct Usage {
        int count = 0;
        std::size_t bytes = 0;
    };
    /// Of all the textures that exist, cached or not.
    static Usage usage();

private:
    Texture();
    static Ref<Texture> ofFile(std::string path);

    void adopt(const Image& image);
    void adopt(const Image& image, Ink ink);
    /// The same for pixels that are not wanted afterwards: they go back to the system band by band as they reach GL,
    /// so that a picture is not held twice over while it is handed on.
    void adoptAndRelease(Image& image, Ink ink);
    /// What the first band of such an upload does first.
    void define(const Image& image);
    /// Sends the rows from `top` on in bands, while they fit in `bytes` and one at least; the first row left.
    int sendBands(Image& image, int top, std::size_t bytes);
    void learn(const Image& image, Ink ink);
    void resize(int columns, int rows);
    void upload(const Image* image);
    void prepareUpload();
    /// Through a framebuffer of its own; what GL had bound and set stays so.
    void clearToTransparent();
    void readBack();

    GlName name{GlName::Kind::Texture};
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba8888;
    bool opaque = false;
    Rect ink;
    std::vector<InkBox> boxes;

    // What it is restored from: its file, or else a copy of its pixels.
    std::string file;
    std::optional<Image> copy;
    Subscription beforeContextLoss;
    bool isOffItsFile = false;
};

} // namespace engine
