/*
 * Decodes the video stream of a local file into RGBA pictures, on the clock of whoever calls
 * decode. The decoder stays one frame ahead: `shown` is the picture for now, `upcoming` the next
 * one, and `due` the time at which they change places. open() reads the first frame ahead, and
 * decode() swaps and reads on until the upcoming frame lies in the future. Only the frame it stops
 * at is converted. Errors and the end of the file are held in `status` until the frames before
 * them have had their time.
 */
#include "video/LibavDecoder.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace desktop {
namespace {

using engine::Seconds;

// The avformat, avcodec and avutil functions take the address of a pointer and set it to null,
// which here is only the parameter's copy.
struct Release {
    void operator()(AVFormatContext* file) const { avformat_close_input(&file); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* converter) const { sws_freeContext(converter); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

class LibavDecoder : public engine::VideoDecoder {
public:
    bool open(const std::string& fullPath) override;
    int width() const override { return columns; }
    int height() const override { return rows; }
    Result decode(Seconds time, std::span<std::uint8_t> rgba) override;

private:
    void readAhead();
    bool convert(std::span<std::uint8_t> rgba);

    Owned<AVFormatContext> file;
    Owned<AVCodecContext> codec;
    Owned<SwsContext> converter;
    Owned<AVPacket> packet{av_packet_alloc()};
    AVStream* stream = nullptr;
    int columns = 0;
    int rows = 0;
    Seconds frameLength{};

    Owned<AVFrame> shown{av_frame_alloc()};
    Owned<AVFrame> upcoming{av_frame_alloc()};
    Owned<AVFrame> converted{av_frame_alloc()};
    /// When the upcoming frame is due; after the last frame, when the video ends.
    Seconds due{};
    /// 0 while there is an upcoming frame, otherwise libav's reason.
    int status = AVERROR(EINVAL);
};

bool LibavDecoder::open(const std::string& fullPath) {
    // The player reports a bad file, once.
    av_log_set_level(AV_LOG_QUIET);

    AVFormatContext* opened = nullptr;
    // The prefix keeps libav from taking a path with a colon in it for a protocol.
    if (avformat_open_input(&opened, ("file:" + fullPath).c_str(), nullptr, nullptr) < 0)
        return false;
    file.reset(opened);

    const AVCodec* kind = nullptr;
    if (avformat_find_stream_info(opened, nullptr) < 0)
        return false;
    const int index = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
    if (index < 0)
        return false;
    // The stream belongs to the file and must not be freed on its own.
    stream = opened->streams[index];

    codec.reset(avcodec_alloc_context3(kind));
    if (!codec || avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0 ||
        avcodec_open2(codec.get(), kind, nullptr) < 0)
        return false;

    const AVRational rate = av_guess_frame_rate(opened, stream, nullptr);
    frameLength = Seconds(rate.num > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 25);
    // One frame before zero, so that a first frame without a time stamp falls due at 0: at 25
    // frames a second, -0.04 + 0.04.
    due = -frameLength;
    readAhead();
    // The picture size is that of the first decoded frame and holds for the whole video; convert()
    // scales any later frame of another size to it.
    columns = upcoming->width;
    rows = upcoming->height;
    return status == 0;
}

void LibavDecoder::readAhead() {
    // EAGAIN means that the codec wants more input, so packets are fed until a frame comes out.
    // Packets of other streams are dropped.
    while ((status = avcodec_receive_frame(codec.get(), upcoming.get())) == AVERROR(EAGAIN)) {
        status = av_read_frame(file.get(), packet.get());
        // An empty packet makes the codec hand out the frames it still holds; after them it
        // reports the end itself.
        if (status == AVERROR_EOF)
            status = avcodec_send_packet(codec.get(), nullptr);
        else if (status == 0 && packet->stream_index == stream->index)
            status = avcodec_send_packet(codec.get(), packet.get());
        av_packet_unref(packet.get());
        // Leaves the loop with the error in `status`, before the next receive would overwrite it.
        if (status < 0)
            break;
    }

    const std::int64_t stamp = status == 0 ? upcoming->best_effort_timestamp : AV_NOPTS_VALUE;
    const std::int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    // Also taken when no frame came, which gives the last one its full length: shown from 2.00 s
    // at 0.04 s a frame, the video ends at 2.04 s.
    if (stamp == AV_NOPTS_VALUE)
        due += frameLength;
    else
        due = Seconds((static_cast<double>(stamp) - static_cast<double>(start)) * av_q2d(stream->time_base));
}

LibavDecoder::Result LibavDecoder::decode(Seconds time, std::span<std::uint8_t> rgba) {
    const auto isDue = [&] { return due <= time + engine::timeTolerance; };
    bool advanced = false;
    // A late call skips frames. With frames at 0, 0.04, 0.08 and 0.12 s, a first call for 0.09 s
    // swaps three times and shows the one of 0.08 s.
    while (status == 0 && isDue()) {
        std::swap(shown, upcoming);
        advanced = true;
        readAhead();
    }

    // A new picture is reported even if reading ahead has just met the end or an error; that comes
    // out in a later call, once `due` has passed.
    if (advanced)
        return convert(rgba) ? Result::NewFrame : Result::Failed;
    if (!isDue())
        return Result::SameFrame;
    return status == AVERROR_EOF ? Result::Ended : Result::Failed;
}

bool LibavDecoder::convert(std::span<std::uint8_t> rgba) {
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(columns);
    // release() gives the old converter away because sws_getCachedContext either returns it or
    // frees it and makes another. A change of the source's size or pixel format is thus taken up
    // in mid-video.
    converter.reset(sws_getCachedContext(converter.release(), shown->width, shown->height,
                                         static_cast<AVPixelFormat>(shown->format), columns, rows, AV_PIX_FMT_RGBA,
                                         SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The converter writes past the end of a row, so it gets a padded frame of its own.
    converted->format = AV_PIX_FMT_RGBA;
    converted->width = columns;
    converted->height = rows;
    if (!converter || rgba.size() < rowBytes * rows ||
        sws_scale_frame(converter.get(), converted.get(), shown.get()) < 0)
        return false;

    // Copied row by row, since the padded rows are spaced by linesize while the caller's are
    // packed at 4 bytes a pixel.
    for (int row = 0; row < rows; ++row)
        std::copy_n(converted->data[0] + row * converted->linesize[0], rowBytes, &rgba[row * rowBytes]);
    return true;
}

} // namespace

std::unique_ptr<engine::VideoDecoder> createLibavDecoder() {
    return std::make_unique<LibavDecoder>();
}

} // namespace desktop
