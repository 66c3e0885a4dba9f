#pragma once

#include "base/Color.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Zeroed memory for pixels. A picture of a page is big and lives only until it is uploaded, and the heap would keep
/// its space long after: big blocks come from the system and go back to it when freed.
struct PixelMemory {
    using value_type = std::uint8_t;
    template <class>
    struct rebind {
        using other = PixelMemory;
    };

    static std::uint8_t* allocate(std::size_t bytes);
    static void deallocate(std::uint8_t* memory, std::size_t bytes) noexcept;

    /// The memory is zero already, and leaving it untouched keeps a blank picture from taking any.
    void construct(std::uint8_t*) const noexcept {}
    void construct(std::uint8_t* place, std::uint8_t value) const noexcept { *place = value; }

    bool operator==(const PixelMemory&) const = default;
};

/// Pixels in memory: premultiplied RGBA, the top row first.
class Image {
public:
    /// Transparent.
    Image(int width, int height);

    /// Nothing unless the bytes are a PNG or JPEG picture with all its rows. A JPEG that the library reads past lesser
    /// damage (no end marker, cut short between two scans, data after its end marker, stray bytes between markers)
    /// decodes, as `logDamage` says; a PNG whose data runs on far past its rows does not. Any thread may decode. Once
    /// `abandoned` is set, a PNG stops early, with nothing.
    static std::optional<Image> decode(std::string_view bytes, const std::atomic<bool>* abandoned = nullptr);
    /// As above; when it gives nothing for a picture that it refuses rather than finds damaged (a side longer than
    /// 8192 pixels, a JPEG of more scans than the library takes, a PNG whose data runs on far past its rows), says why
    /// in `refusal`, in the words of its log line.
    static std::optional<Image> decode(std::string_view bytes, const std::atomic<bool>* abandoned,
                                       std::string* refusal);
    /// Width and height from the header of a PNG or JPEG picture, without decoding a pixel; nothing for any other.
    static std::optional<std::pair<int, int>> measure(std::string_view bytes);
    /// A missing file is reported, an undecodable one logged.
    static std::optional<Image> fromFile(std::string_view path);
    /// The log line of a file whose bytes were read but do not decode, with the refusal that `decode` gave if any.
    static void logUndecodable(std::string_view path, std::string_view refusal = {});
    /// The log line of a picture that decoded in spite of damage to its file, naming the damage; nothing when empty.
    static void logDamage(std::string_view path, std::string_view damage);
    /// Whether the compressed data of a PNG runs on far past what its rows can take, as no encoder writes it: such a
    /// picture is damaged, and would take seconds to inflate for nothing. Found from the chunks' lengths alone.
    static bool hasExcessData(std::string_view bytes);
    /// How many decodings have been attempted in this process, on any thread.
    static std::size_t decodings();

    int width() const { return columns; }
    int height() const { return rows; }

    std::uint8_t* data() { return channels.data(); }
    const std::uint8_t* data() const { return channels.data(); }
    std::span<Rgba> row(int y);
    std::span<const Rgba> row(int y) const;

    /// Gives the memory of these rows back to the system where it can, for pixels that are no longer wanted: they may
    /// read as transparent afterwards.
    void releaseRows(int from, int to);

    /// For pixels that were filled in with straight alpha.
    void premultiply();

    /// True when it was decoded from a file without alpha, so that every pixel is opaque; false when unknown.
    bool isOpaqueFromFile() const { return opaqueFromFile; }

    /// What damage to its file it decoded in spite of, as the log names it; empty for a whole file.
    const std::string& damage() const { return damaged; }

private:
    friend struct ImageDecoding;

    int columns;
    int rows;
    bool opaqueFromFile = false;
    std::string damaged;
    std::vector<std::uint8_t, PixelMemory> channels;
};

} // namespace engine
