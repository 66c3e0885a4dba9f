#include "audio/Stream.h"

#include "audio/Output.h"
#include "base/Log.h"
#include "files/FileSystem.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <set>

namespace engine::audio {
namespace {

constexpr std::size_t pieceFrames = 1024;
constexpr std::size_t maxChannels = 2;
constexpr int lowestRate = 1000, highestRate = 384'000;

std::atomic<std::pmr::memory_resource*> bufferMemory = std::pmr::new_delete_resource();

/// Once a file, however often it is played. Rare, so the mixer thread may take the lock.
void reportDamaged(const std::string& name) {
    static std::mutex mutex;
    static auto& reported = *new std::set<std::string, std::less<>>;
    const std::lock_guard lock(mutex);
    if (reported.insert(name).second)
        log("Damaged sound {}", name);
}

/// The position, in frames, that the last page of an Ogg Vorbis file gives; 0 for any other file. The decoder
/// stops quietly at a damaged page and then reports the length up to there, so only the file's own end tells.
std::int64_t lastVorbisPosition(int descriptor) {
    constexpr off_t tail = 65536;
    constexpr std::size_t positionAt = 6, headerSize = 14;
    const auto readAt = [descriptor](std::string& bytes, off_t offset) {
        return ::pread(descriptor, bytes.data(), bytes.size(), offset) == std::ssize(bytes);
    };
    std::string start(64, '\0');
    struct stat status {};
    if (!readAt(start, 0) || !start.starts_with("OggS") || start.find("\x01vorbis") == std::string::npos ||
        ::fstat(descriptor, &status) != 0)
        return 0;
    std::string bytes(static_cast<std::size_t>(std::min(status.st_size, tail)), '\0');
    if (!readAt(bytes, status.st_size - std::ssize(bytes)) || bytes.size() < headerSize)
        return 0;
    const std::size_t page = bytes.rfind("OggS", bytes.size() - headerSize);
    if (page == std::string::npos)
        return 0;
    std::uint64_t position = 0;
    for (std::size_t byte = 8; byte-- > 0;)
        position = position << 8 | static_cast<std::uint8_t>(bytes[page + positionAt + byte]);
    return static_cast<std::int64_t>(position);
}

} // namespace

void Stream::usePool(std::span<std::byte> block) {
    // The channel budgets bound the number of buffers, and the pool hands the freed ones out again.
    static auto& arena =
        *new std::pmr::monotonic_buffer_resource(block.data(), block.size(), std::pmr::null_memory_resource());
    static auto& pool = *new std::pmr::synchronized_pool_resource(
        {.max_blocks_per_chunk = 16, .largest_required_pool_block = 2 * pieceFrames * maxChannels * sizeof(float)},
        &arena);
    bufferMemory = &pool;
}

std::unique_ptr<Stream> Stream::open(std::string_view path, bool loops, float pitch) {
    const std::string fullPath = files::fullPath(path);
    if (fullPath.empty()) {
        reportMissing(Missing::File, files::withinAssets(path));
        return nullptr;
    }

    // Opened here, since the decoder's own open would leave the file to any program that the book starts.
    const int descriptor = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    SF_INFO format{};
    File file(descriptor < 0 ? nullptr : sf_open_fd(descriptor, SFM_READ, &format, SF_TRUE), sf_close);
    // A rate that no recording has comes from a damaged header. Played, it would have the mixer read the file
    // thousands of times over for each frame of the mix, with its lock held.
    const bool hasPlausibleRate = format.samplerate >= lowestRate && format.samplerate <= highestRate;
    if (!file || std::cmp_greater(format.channels, maxChannels) || !hasPlausibleRate) {
        log("Cannot decode {}", files::withinAssets(path));
        return nullptr;
    }
    // A block of slack, for an encoder that rounds the last position.
    constexpr sf_count_t slack = 2048;
    const bool lengthIsUnknown = format.frames == SF_COUNT_MAX;
    if (lengthIsUnknown || lastVorbisPosition(descriptor) > format.frames + slack)
        reportDamaged(files::withinAssets(path));
    try {
        const double step = static_cast<double>(pitch) * format.samplerate / sampleRate;
        return std::unique_ptr<Stream>(new Stream(std::move(file), files::withinAssets(path),
                                                  lengthIsUnknown ? 0 : format.frames, format.channels, step, loops));
    } catch (const std::bad_alloc&) {
        log("No room in the sound pool for {}", files::withinAssets(path));
        return nullptr;
    }
}

Stream::Stream(File file, std::string name, std::int64_t length, int channels, double step, bool loops)
    : file(std::move(file)),
      name(std::move(name)),
      length(length),
      channels(channels),
      step(step),
      isLooping(loops),
      piece(pieceFrames * maxChannels, bufferMemory.load()) {}

bool Stream::mixInto(std::span<float> stereo, StereoGain from, StereoGain to) {
    const float frames = static_cast<float>(stereo.size()) / 2;
    const StereoGain slope{(to.left - from.left) / frames, (to.right - from.right) / frames};
    const std::size_t width = channels;
    const float* const samples = piece.data();

    StereoGain gain = from;
    for (float *out = stereo.data(), *end = out + stereo.size(); out != end; out += 2) {
        while (static_cast<std::size_t>(position) + 1 >= framesInPiece)
            if (!refill())
                return false;

        const auto index = static_cast<std::size_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        const float* left = samples + index * width;
        const float* right = left + width - 1;
        out[0] += gain.left * (*left + fraction * (left[width] - *left));
        out[1] += gain.right * (*right + fraction * (right[width] - *right));

        gain.left += slope.left;
        gain.right += slope.right;
        position += step;
    }
    return true;
}

bool Stream::refill() {
    const std::size_t lastFrame = framesInPiece - 1;
    for (int channel = 0; channel < channels; ++channel)
        piece[channel] = piece[lastFrame * channels + channel];
    position -= static_cast<double>(lastFrame);

    const auto read = [this] { return sf_readf_float(file.get(), piece.data() + channels, pieceFrames - 1); };
    sf_count_t frames = read();
    if (frames <= 0)
        checkWhole();
    if (frames <= 0 && isLooping && sf_seek(file.get(), 0, SEEK_SET) == 0)
        frames = read();
    decoded += std::max<sf_count_t>(frames, 0);
    framesInPiece = 1 + std::max<sf_count_t>(frames, 0);
    const auto width = static_cast<std::size_t>(channels);
    // A damaged file of floating-point samples may hold ones that are not numbers; added in, they would silence the
    // whole mix, not just this sound.
    for (float& sample : std::span(piece).subspan(width, (framesInPiece - 1) * width))
        if (!std::isfinite(sample))
            sample = 0;
    return frames > 0;
}

void Stream::checkWhole() {
    if (sf_error(file.get()) != SF_ERR_NO_ERROR || decoded < length)
        reportDamaged(name);
    decoded = 0;
}

} // namespace engine::audio
