#include "render/Texture.h"

#include "render/Renderer.h"

#include <GLES2/gl2.h>

#include <cstring>

namespace engine {
namespace {

Texture::Usage inUse;

/// Sampling repeats a texture's edge, so ink that touches the edge reaches this far beyond it.
constexpr float beyondEdge = 1 << 16;
constexpr Rect everywhere = Rect::between({-beyondEdge, -beyondEdge}, {beyondEdge, beyondEdge});

std::size_t byteCount(int width, int height, PixelFormat format) {
    const std::size_t perPixel = format == PixelFormat::Rgba8888 ? 4 : format == PixelFormat::Rgb888 ? 3 : 2;
    return perPixel * width * height;
}

bool isAllOpaque(const Image& image) {
    const std::size_t length = byteCount(image.width(), image.height(), PixelFormat::Rgba8888);
    for (const std::uint8_t *pixel = image.data(), *end = pixel + length; pixel != end; pixel += sizeof(Rgba))
        if (pixel[3] != 255)
            return false;
    return true;
}

Rect findInk(const Image& image) {
    const std::vector<Rgba> blank(image.width(), transparent);
    int left = image.width(), right = 0, top = image.height(), bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto row = image.row(y);
        const auto isBlank = [&](int from, int to) {
            return std::memcmp(row.data() + from, blank.data(), sizeof(Rgba) * (to - from)) == 0;
        };
        if (isBlank(0, image.width()))
            continue;
        top = std::min(top, y);
        bottom = y + 1;
        while (!isBlank(0, left))
            --left;
        while (!isBlank(right, image.width()))
            ++right;
    }
    if (top >= bottom)
        return {};

    // Filtering spreads the ink into the next pixel.
    const auto before = [](int edge) { return edge == 0 ? -beyondEdge : static_cast<float>(edge - 1); };
    const auto past = [](int edge, int limit) { return edge == limit ? beyondEdge : static_cast<float>(edge + 1); };
    return Rect::between({before(left), before(top)}, {past(right, image.width()), past(bottom, image.height())});
}

std::vector<Color> withoutAlpha(const Image& image) {
    std::vector<Color> colors;
    for (int y = 0; y < image.height(); ++y)
        for (const Rgba pixel : image.row(y))
            colors.push_back({pixel.r, pixel.g, pixel.b});
    return colors;
}

} // namespace

Texture::Texture() {
    ++inUse.count;
}

Texture::~Texture() {
    --inUse.count;
    resize(0, 0);
}

Texture::Usage Texture::usage() {
    return inUse;
}

Ref<Texture> Texture::fromFile(std::string_view path) {
    const auto image = Image::fromFile(path);
    if (!image)
        return nullptr;
    Ref<Texture> texture = new Texture;
    texture->file = path;
    texture->adopt(*image);
    return texture;
}

Ref<Texture> Texture::fromImage(Image image) {
    Ref<Texture> texture = new Texture;
    texture->setImage(std::move(image));
    return texture;
}

Ref<Texture> Texture::blank(int width, int height, PixelFormat format) {
    Ref<Texture> texture = new Texture;
    texture->format = format;
    texture->opaque = format != PixelFormat::Rgba8888;
    texture->ink = everywhere;
    texture->resize(width, height);
    texture->beforeContextLoss =
        Renderer::instance().contextEnding.subscribe([self = texture.get()] { self->readBack(); });
    return texture;
}

void Texture::setImage(Image image) {
    adopt(image);
    copy = std::move(image);
}

void Texture::adopt(const Image& image) {
    resize(image.width(), image.height());
    opaque = isAllOpaque(image);
    ink = opaque ? everywhere : findInk(image);
    upload(&image);
}

void Texture::resize(int columns, int rows) {
    inUse.bytes -= byteCount(width, height, format);
    width = columns;
    height = rows;
    inUse.bytes += byteCount(width, height, format);
}

unsigned Texture::bind() {
    if (name) {
        glBindTexture(GL_TEXTURE_2D, name);
    } else if (copy) {
        upload(&*copy);
    } else if (const auto image = file.empty() ? std::nullopt : Image::fromFile(file)) {
        adopt(*image);
    } else {
        upload(nullptr);
    }
    return name;
}

void Texture::upload(const Image* image) {
    if (!name)
        name.generate();
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const GLenum layout = format == PixelFormat::Rgba8888 ? GL_RGBA : GL_RGB;
    const auto define = [&](GLenum type, const void* pixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), width, height, 0, layout, type, pixels);
    };
    if (!image) // GL leaves a texture without data undefined.
        define(format == PixelFormat::Rgb565 ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE, Image(width, height).data());
    else if (layout == GL_RGB)
        define(GL_UNSIGNED_BYTE, withoutAlpha(*image).data());
    else
        define(GL_UNSIGNED_BYTE, image->data());
}

void Texture::readBack() {
    if (!name)
        return;
    GlName reader(GlName::Kind::Framebuffer);
    reader.generate();
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, copy.emplace(width, height).data());
}

} // namespace engine
