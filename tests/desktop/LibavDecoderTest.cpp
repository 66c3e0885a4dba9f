/*
 * Encodes a tiny video with Libav and plays it back through the decoder under test, so that the
 * right picture at each moment is known in advance. The brightness of the upper half tells which
 * frame is shown, and the black lower half shows that the rows arrive the right way up. A second
 * test offers the decoder files that it must refuse to open.
 */
#include "video/LibavDecoder.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

using Result = engine::VideoDecoder::Result;

// An odd width for the converter, which likes rows of whole vectors.
constexpr int width = 34;
constexpr int height = 32;
constexpr int frameCount = 5;

/// Ten frames a second. The lower half is black; the upper half is grey, lighter by 50 in each frame.
void encodeVideo(const std::string& path) {
    AVFormatContext* file = nullptr;
    // The ASSERT macros return without a value when they fail, so this function has to be void.
    ASSERT_GE(avformat_alloc_output_context2(&file, nullptr, "mp4", path.c_str()), 0);
    AVCodecContext* codec = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is a tenth of a second, so the frame index serves directly as its time stamp.
    codec->time_base = {1, 10};
    // With B-frames, packets can be stored in another order than the frames are shown in, which
    // the decoder has to undo.
    codec->max_b_frames = 1;
    // MP4 keeps the codec's headers in the file's own header and not in the packets. The flag must
    // be set before the codec is opened, and the parameters copied to the stream after that.
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    ASSERT_EQ(avcodec_open2(codec, nullptr, nullptr), 0);
    AVStream* stream = avformat_new_stream(file, nullptr);
    avcodec_parameters_from_context(stream->codecpar, codec);
    ASSERT_GE(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE), 0);
    ASSERT_GE(avformat_write_header(file, nullptr), 0);

    AVPacket* packet = av_packet_alloc();
    const auto encode = [&](const AVFrame* frame) {
        avcodec_send_frame(codec, frame);
        // The encoder holds frames back, so one frame sent may give no packet, one or several.
        while (avcodec_receive_packet(codec, packet) == 0) {
            // One tick of length puts the end of the last frame at 0.5 seconds, where the test
            // expects the video to end.
            packet->duration = 1;
            // The muxer may have chosen another time base for the stream, so the stamps are
            // converted before writing.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            av_interleaved_write_frame(file, packet);
        }
    };
    for (int index = 0; index < frameCount; ++index) {
        AVFrame* frame = av_frame_alloc();
        frame->width = width;
        frame->height = height;
        frame->format = codec->pix_fmt;
        frame->pts = index;
        av_frame_get_buffer(frame, 0);
        // Video luma runs from 16 for black to 235 for white. The first frame gets 16 + 43 = 59,
        // which decodes to 43 * 255 / 219, about 50; the fifth gets 231, about 250. Rows are
        // stepped by linesize, which may be wider than the picture.
        for (int y = 0; y < height; ++y)
            std::fill_n(frame->data[0] + y * frame->linesize[0], width, y < height / 2 ? 16 + 43 * (index + 1) : 16);
        // Both colour planes have half the height, and 128 means no colour, which leaves pure
        // grey.
        for (const int plane : {1, 2})
            std::fill_n(frame->data[plane], frame->linesize[plane] * height / 2, 128);
        encode(frame);
        av_frame_free(&frame);
    }
    // A null frame drains the encoder; without it the frames still held back would be missing from
    // the file.
    encode(nullptr);

    // The trailer completes the file's index, so it comes after the last packet and before the
    // file is closed.
    av_write_trailer(file);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avio_closep(&file->pb);
    avformat_free_context(file);
}

TEST(LibavDecoder, ShowsEachFrameAtItsTimeAndEndsAfterTheLast) {
    const TemporaryFolder folder;
    encodeVideo(folder / "an intro.mp4");
    const auto decoder = desktop::createLibavDecoder();
    ASSERT_TRUE(decoder->open(folder / "an intro.mp4"));
    ASSERT_EQ(decoder->width(), width);
    ASSERT_EQ(decoder->height(), height);

    // Frame n starts at n tenths of a second. At 0.35 the frame from 0.3 is due, grey 200, and the
    // one of grey 150 is passed over. At 0.5 the video has ended and the last picture remains.
    const struct {
        engine::Seconds time;
        Result result;
        int grey;
    } moments[] = {{0s, Result::NewFrame, 50},     {0.05s, Result::SameFrame, 50}, {0.1s, Result::NewFrame, 100},
                   {0.35s, Result::NewFrame, 200}, {0.4s, Result::NewFrame, 250},  {0.45s, Result::SameFrame, 250},
                   {0.5s, Result::Ended, 250}};
    // One buffer serves all moments, so after SameFrame or Ended it must still hold the picture
    // decoded before.
    std::vector<std::uint8_t> rgba(width * height * 4);
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.time.count());
        EXPECT_EQ(decoder->decode(moment.time, rgba), moment.result);
        EXPECT_NEAR(rgba.front(), moment.grey, 6);
        // This is the red of the last pixel, in the black half. The tolerance of 6 allows for
        // lossy coding; alpha must be exactly 255.
        EXPECT_NEAR(rgba[rgba.size() - 4], 0, 6);
        EXPECT_EQ(rgba.back(), 255);
    }
}

TEST(LibavDecoder, RefusesWhatIsNoVideo) {
    const TemporaryFolder folder;
    folder.put("text.mp4", "This is no video.");
    encodeVideo(folder / "cut.mp4");
    // The first 200 bytes still begin like an MP4 file, but the index written with the trailer is
    // cut off.
    std::filesystem::resize_file(folder / "cut.mp4", 200);

    for (const char* name : {"absent.mp4", "text.mp4", "cut.mp4"})
        EXPECT_FALSE(desktop::createLibavDecoder()->open(folder / name)) << name;
}

} // namespace
