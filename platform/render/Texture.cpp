/*
 * Makes textures from files, images or nothing, learns where they have ink, and hands their pixels
 * to GL. inkOf scans a picture, learn stores the result with the size, and upload, or define
 * followed by sendBands, fills the GL texture. After a lost context bind finds the GL name gone
 * and uploads again from the kept copy, else the file, else a blank. Textures made blank or kept
 * off their file are read back into that copy when the renderer announces a loss. Live textures,
 * their bytes and their files are counted in shared state.
 */
#include "render/Texture.h"

#include "render/PictureDecoder.h"
#include "render/Renderer.h"
#include "render/TexturesAhead.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <unordered_map>

namespace engine {
namespace {

// The constructor and destructor keep the count, and resize keeps the bytes, reckoned from size
// and format: a texture counts in full before GL has storage for it.
Texture::Usage inUse;

/// Live textures by the file they were made from.
std::unordered_map<std::string, int>& fromFiles() {
    // Never destroyed, so that a texture which ends during the program's exit can still give up
    // its count.
    static auto& held = *new std::unordered_map<std::string, int>;
    return held;
}

/// Sampling repeats a texture's edge, so ink that touches the edge reaches this far beyond it.
constexpr float beyondEdge = 1 << 16;
constexpr Rect everywhere = Rect::between({-beyondEdge, -beyondEdge}, {beyondEdge, beyondEdge});

std::size_t byteCount(int width, int height, PixelFormat format) {
    const std::size_t perPixel = format == PixelFormat::Rgba8888 ? 4 : format == PixelFormat::Rgb888 ? 3 : 2;
    return perPixel * width * height;
}

/// Square cells of this many pixels, joined into boxes. Smaller ones would fit the ink closer and cost more quads.
constexpr int cellSide = 32;

/// What the pixels of one cell hold, all bits ORed and ANDed.
struct CellBits {
    // Zero for the OR and all ones for the AND change nothing, so an empty range of pixels can be
    // added.
    std::uint32_t any = 0;
    std::uint32_t all = ~0u;

    void add(const CellBits& more) {
        any |= more.any;
        all &= more.all;
    }
    // Any bit, not alpha alone: a colour with zero alpha still shows where blending adds it.
    bool isInked() const { return any != 0; }
    bool isOpaque() const {
        std::array<std::uint8_t, sizeof(Rgba)> channels{};
        // Read as bytes in memory, so the machine's byte order does not matter. ANDed, the alpha
        // is 255 only if each pixel's was: 255 and 254 give 254.
        std::memcpy(channels.data(), &all, channels.size());
        return channels[3] == 255;
    }
};

struct InkCells {
    std::vector<Texture::InkBox> boxes;
    bool allOpaque = true;
};

/// Each cell looked at with a pixel's margin, which filtering reaches; the cells of a row that are alike join into
/// one box, and so do boxes alike in consecutive rows. A cell on the picture's edge reaches as far as sampling does.
InkCells findInkBoxes(const Image& image) {
    static_assert(sizeof(Rgba) == sizeof(std::uint32_t));
    const int width = image.width(), height = image.height();
    const int columns = (width + cellSide - 1) / cellSide, rows = (height + cellSide - 1) / cellSide;

    // For each pixel row, the bits of each cell's columns. A whole cell's width at once is quicker.
    std::vector<CellBits> rowBits(static_cast<std::size_t>(height) * columns);
    for (int y = 0; y < height; ++y) {
        const Rgba* row = image.row(y).data();
        const auto bitsOf = [row](int from, int to) {
            std::uint32_t any = 0, all = ~0u;
            for (int x = from; x < to; ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + x, sizeof pixel);
                any |= pixel;
                all &= pixel;
            }
            return CellBits{any, all};
        };
        for (int column = 0; column < columns; ++column) {
            const int from = column * cellSide, to = std::min(from + cellSide, width);
            CellBits bits = to - from == cellSide ? bitsOf(from, from + cellSide) : bitsOf(from, to);
            // One pixel beyond each side. At the picture's edges the range is empty and adds
            // nothing.
            bits.add(bitsOf(std::max(from - 1, 0), from));
            bits.add(bitsOf(to, std::min(to + 1, width)));
            rowBits[static_cast<std::size_t>(y) * columns + column] = bits;
        }
    }

    // In a picture 100 wide, a box from the cell at 64 to the last one has left 64 and right
    // 65536, since its cells end at 128.
    const auto edge = [](int at, int limit) {
        return at <= 0 ? -beyondEdge : at >= limit ? beyondEdge : static_cast<float>(at);
    };
    InkCells found;
    std::vector<Texture::InkBox>& boxes = found.boxes;
    std::vector<std::size_t> above; // The boxes that end on the row before, which the next row may lengthen.
    for (int cellRow = 0; cellRow < rows; ++cellRow) {
        const int top = cellRow * cellSide, bottom = std::min(top + cellSide, height);
        std::vector<CellBits> cells(columns);
        // The cell row and a pixel above and below: rows 31 to 64 for the second one of a tall
        // picture.
        for (int y = std::max(top - 1, 0); y < std::min(bottom + 1, height); ++y)
            for (int column = 0; column < columns; ++column)
                cells[column].add(rowBits[static_cast<std::size_t>(y) * columns + column]);

        // Indices, because `boxes` may move its elements as it grows. A box that this row does not
        // lengthen is left out, so it cannot grow again across the gap.
        std::vector<std::size_t> ending;
        for (int column = 0; column < columns;) {
            // A blank cell has alpha 0, so it too makes the picture count as not opaque.
            found.allOpaque = found.allOpaque && cells[column].isOpaque();
            if (!cells[column].isInked()) {
                ++column;
                continue;
            }
            const bool opaque = cells[column].isOpaque();
            int past = column + 1;
            while (past < columns && cells[past].isInked() && cells[past].isOpaque() == opaque) {
                found.allOpaque = found.allOpaque && opaque;
                ++past;
            }
            const float left = edge(column * cellSide, width), right = edge(past * cellSide, width);
            column = past;

            const auto same = std::ranges::find_if(above, [&](std::size_t index) {
                const Texture::InkBox& box = boxes[index];
                // Whole numbers this small are exact in a float, so the sides can be compared for
                // equality.
                return box.opaque == opaque && box.pixels.minX() == left && box.pixels.maxX() == right;
            });
            if (same != above.end()) {
                Rect& lengthened = boxes[*same].pixels;
                lengthened = Rect::between(lengthened.origin, {right, edge(bottom, height)});
                ending.push_back(*same);
            } else {
                ending.push_back(boxes.size());
                boxes.push_back({Rect::between({left, edge(top, height)}, {right, edge(bottom, height)}), opaque});
            }
        }
        above = std::move(ending);
    }
    return found;
}

// Exact to the pixel, where the boxes go by cells. The sides only move outwards from row to row.
// Ink in columns 10 to 19 of 64 gives left 10 and right 20, then 9 and 21 with the margin for
// filtering. No ink gives an empty box.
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
        // An empty stretch counts as blank, so neither loop runs past the picture.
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

// The rows follow one another without padding, which needs the unpack alignment of 1 from
// prepareUpload: at GL's default of 4, a row of 5 pixels would be taken for 16 bytes, not 15.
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
    // Only textures of a file are counted there, and the entry goes with the last of them.
    if (const auto held = fromFiles().find(file); !file.empty() && held != fromFiles().end() && --held->second == 0)
        fromFiles().erase(held);
    resize(0, 0);
}

Texture::Usage Texture::usage() {
    return inUse;
}

std::size_t Texture::byteSize() const {
    return byteCount(width, height, format);
}

// Null if the decoder has nothing for the path. The decoded rows are released as they are sent, so
// the texture keeps no copy and bind reads the file again after a loss.
Ref<Texture> Texture::fromFile(std::string_view path) {
    if (Ref<Texture> made = TexturesAhead::take(path))
        return made;
    auto decoded = PictureDecoder::instance().take(path);
    if (!decoded)
        return nullptr;
    Ref<Texture> texture = ofFile(std::string(path));
    texture->adoptAndRelease(decoded->image, std::move(decoded->ink));
    return texture;
}

Ref<Texture> Texture::ofFile(std::string path) {
    Ref<Texture> texture = new Texture;
    texture->file = std::move(path);
    // The destructor finds the count by this same string, so `file` must not change from here on.
    ++fromFiles()[texture->file];
    return texture;
}

Texture::Upload::Upload(std::string path, Image image, Ink ink)
    : made(ofFile(std::move(path))), pixels(std::move(image)) {
    // Size and ink are known from now on, but GL has nothing until the first send.
    made->learn(pixels, std::move(ink));
}

// Each call goes on from `top`, where the last one stopped; the first also makes the storage. The
// result counts the rows sent: the last 10 of a picture 256 wide give 10240 bytes.
std::size_t Texture::Upload::send(std::size_t bytes) {
    if (isDone())
        return 0;
    if (top > 0 && !made->name) {
        // The context went with the rows sent so far: the texture reloads from its file when bound.
        pixels.releaseRows(top, pixels.height());
        top = pixels.height();
        return 0;
    }
    const int from = top;
    if (top == 0)
        made->define(pixels);
    top = made->sendBands(pixels, top, bytes);
    return sizeof(Rgba) * pixels.width() * (top - from);
}

// Already true while an Upload of the file still has rows to send.
bool Texture::isHeld(std::string_view path) {
    return fromFiles().contains(std::string(path));
}

Ref<Texture> Texture::fromImage(Image image) {
    Ref<Texture> texture = new Texture;
    texture->setImage(std::move(image));
    return texture;
}

Ref<Texture> Texture::blank(int width, int height, PixelFormat format) {
    Ref<Texture> texture = new Texture;
    // Set before resize, which counts bytes by the format.
    texture->format = format;
    texture->opaque = format != PixelFormat::Rgba8888;
    // What will be drawn into it is not known, so nothing may be left out.
    texture->ink = everywhere;
    texture->resize(width, height);
    // A plain pointer: a Ref held by the handler would keep the texture alive. GL gets the texture
    // at the first bind, which also clears it.
    texture->beforeContextLoss =
        Renderer::instance().contextEnding.subscribe([self = texture.get()] { self->readBack(); });
    return texture;
}

// From here on bind passes over the file, so without the read-back a lost context would leave the
// texture blank.
void Texture::keepOffItsFile() {
    isOffItsFile = true;
    beforeContextLoss = Renderer::instance().contextEnding.subscribe([this] { readBack(); });
}

void Texture::setImage(Image image) {
    // Reads the pixels, so it must come before the move into `copy`.
    adopt(image);
    copy = std::move(image);
}

// Changes no texture and calls no GL. An opaque picture gets no boxes, as it is drawn whole.
Texture::Ink Texture::inkOf(const Image& image) {
    if (image.isOpaqueFromFile())
        return {.opaque = true, .bounds = everywhere};
    InkCells cells = findInkBoxes(image);
    if (cells.allOpaque)
        return {.opaque = true, .bounds = everywhere};
    return {.opaque = false, .bounds = findInk(image), .boxes = std::move(cells.boxes)};
}

void Texture::adopt(const Image& image) {
    adopt(image, inkOf(image));
}

void Texture::adopt(const Image& image, Ink learnt) {
    // First, because upload takes the width and height from the members, not from the image.
    learn(image, std::move(learnt));
    upload(&image);
}

void Texture::adoptAndRelease(Image& image, Ink learnt) {
    learn(image, std::move(learnt));
    define(image);
    // No picture reaches this limit, so all bands go in one call.
    sendBands(image, 0, SIZE_MAX);
}

// Storage alone, its content undefined until sendBands fills it. ES 2 wants one format in both, so
// change them together.
void Texture::define(const Image& image) {
    prepareUpload();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

// Sends one band whatever the limit, so that repeated calls reach the end, and further ones only
// while they fit whole. At 256 pixels wide a band is 65536 bytes, so a limit of 150000 lets two
// go. Returns the first row not sent.
int Texture::sendBands(Image& image, int top, std::size_t bytes) {
    constexpr int band = 64;
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::size_t bandBytes = sizeof(Rgba) * image.width() * band;
    for (std::size_t sent = 0; top < image.height() && (sent == 0 || sent + bandBytes <= bytes); sent += bandBytes) {
        const int rows = std::min(band, image.height() - top);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, image.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.row(top).data());
        // GL has taken its copy of the rows when the call returns.
        image.releaseRows(top, top + rows);
        top += rows;
    }
    return top;
}

void Texture::learn(const Image& image, Ink learnt) {
    resize(image.width(), image.height());
    opaque = learnt.opaque;
    boxes = std::move(learnt.boxes);
    ink = learnt.bounds;
}

// Bookkeeping only; GL's storage is not touched. The old bytes come off by the current format, so
// that must not change between two calls.
void Texture::resize(int columns, int rows) {
    inUse.bytes -= byteCount(width, height, format);
    width = columns;
    height = rows;
    inUse.bytes += byteCount(width, height, format);
}

// Each branch leaves the texture bound to the active unit. A file that cannot be read gives a
// blank of the known size.
unsigned Texture::bind() {
    if (name) {
        glBindTexture(GL_TEXTURE_2D, name);
    } else if (copy) {
        upload(&*copy);
        // Read back for the loss alone: its pixels go back once it is restored.
        if (isOffItsFile)
            copy.reset();
    } else if (const auto image = file.empty() || isOffItsFile ? std::nullopt : Image::fromFile(file)) {
        // The same pixels again, most likely: what was learnt of them holds.
        if (image->width() == width && image->height() == height)
            upload(&*image);
        else
            adopt(*image);
    } else {
        upload(nullptr);
    }
    return name;
}

// ES 2 samples sizes that are not powers of two only with clamped edges and no mipmaps, and GL's
// default filter expects mipmaps. An existing name is kept, so new pixels replace the old ones
// under it.
void Texture::prepareUpload() {
    if (!name)
        name.generate();
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Texture::upload(const Image* image) {
    prepareUpload();

    // ES 2 does not convert between formats here, so one value serves as both. Rgb565 differs from
    // Rgb888 only in the type.
    const GLenum layout = format == PixelFormat::Rgba8888 ? GL_RGBA : GL_RGB;
    const auto define = [&](GLenum type, const void* pixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), width, height, 0, layout, type, pixels);
    };
    if (!image) {
        // GL leaves a texture without data undefined. A clear is done where the drawing is; a blank picture handed
        // over would be as many bytes of fresh memory again, read and converted by the main thread.
        define(format == PixelFormat::Rgb565 ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE, nullptr);
        clearToTransparent();
    } else if (layout == GL_RGB)
        define(GL_UNSIGNED_BYTE, withoutAlpha(*image).data());
    else
        define(GL_UNSIGNED_BYTE, image->data());
}

// bind may call this from Renderer::flush just before a draw, so the state it changes is put back.
// The viewport can stay, as glClear ignores it.
void Texture::clearToTransparent() {
    GLint drawnInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    std::array<GLboolean, 4> mask{};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask.data());
    std::array<GLfloat, 4> color{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, color.data());

    GlName clearing(GlName::Kind::Framebuffer);
    clearing.generate();
    Renderer::bindFramebuffer(clearing);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    // The scissor would keep the clear to its box, and the colour mask is off while a stencil is
    // drawn.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    glClearColor(color[0], color[1], color[2], color[3]);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    if (scissored)
        glEnable(GL_SCISSOR_TEST);
    Renderer::bindFramebuffer(static_cast<unsigned>(drawnInto));
}

// Needs the context still alive. Without a name GL holds nothing to save, and an earlier copy
// stays.
void Texture::readBack() {
    if (!name)
        return;
    GlName reader(GlName::Kind::Framebuffer);
    reader.generate();
    Renderer::bindFramebuffer(reader);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    // ES 2 always accepts this pair of format and type. For a texture without alpha, upload drops
    // it again.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, copy.emplace(width, height).data());
}

} // namespace engine
