#pragma once

// Pictures as damaged or unusual files have them, built byte by byte for the tests of the decoders and their judges.

#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <cstdio>
// After the standard input and output it names.
#include <jpeglib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace pictures {

struct Chunk {
    std::string type;
    std::string data;
};

inline std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < 4; ++index)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + index]);
    return value;
}

inline void appendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift & 0xff);
}

inline std::vector<Chunk> chunksOf(const std::string& png) {
    std::vector<Chunk> chunks;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = bigEndian(png, at);
        chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length)});
        at += 12 + std::size_t{length};
    }
    return chunks;
}

inline std::string pngOfChunks(const std::vector<Chunk>& chunks) {
    std::string png = "\x89PNG\r\n\x1a\n";
    for (const Chunk& chunk : chunks) {
        appendBigEndian(png, static_cast<std::uint32_t>(chunk.data.size()));
        const std::string typed = chunk.type + chunk.data;
        png += typed;
        appendBigEndian(png, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                              static_cast<uInt>(typed.size()))));
    }
    return png;
}

/// As libpng's simplified writer has it, with the colour-space chunks that it adds.
inline std::string pngOf(png_image image, const std::vector<std::uint8_t>& pixels, const void* colourMap = nullptr) {
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, colourMap));
    std::string file(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, colourMap));
    file.resize(size);
    return file;
}

/// How `pngWritten` compresses: `stored` leaves the rows uncompressed, so that the file is about as large as they are;
/// `flushEachRow` ends the compressed data of each row as a writer that streams its rows does.
struct PngWriting {
    bool stored = false;
    bool flushEachRow = false;
};

/// Written row by row, of any depth, colour type and interlacing; `pixels` holds the rows as the file packs them.
inline std::string pngWritten(unsigned width, unsigned height, int depth, int colourType, int interlace,
                              const std::vector<std::uint8_t>& pixels, PngWriting writing = {}) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp writing, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(writing))->append(reinterpret_cast<const char*>(data), size);
        },
        // Without one, libpng would flush its output as a file.
        [](png_structp) {});
    if (writing.stored) {
        png_set_compression_level(png, 0);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    }
    if (writing.flushEachRow)
        png_set_flush(png, 1);
    png_set_IHDR(png, info, width, height, depth, colourType, interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t stride = pixels.size() / height;
    std::vector<png_bytep> rows;
    for (unsigned y = 0; y < height; ++y)
        rows.push_back(const_cast<png_bytep>(pixels.data() + stride * y));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

/// `png` with its image data deflated afresh, the rows followed in the same stream by `zeros` bytes more, which no row
/// takes: a small picture with a stream that inflates to gigabytes. The offset in the file where the rows' data ends,
/// and the one where the image data ends, go to `rowsEnd` and `dataEnd`.
inline std::string runningOn(const std::string& png, std::uint64_t zeros, std::size_t* rowsEnd = nullptr,
                             std::size_t* dataEnd = nullptr) {
    std::vector<Chunk> chunks = chunksOf(png);
    std::string compressed;
    for (const Chunk& chunk : chunks)
        if (chunk.type == "IDAT")
            compressed += chunk.data;
    std::string rows(1 << 20, '\0');
    uLongf inflated = rows.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &inflated,
                         reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()),
              Z_OK);
    rows.resize(inflated);

    // A raw stream in its own wrapper: past the rows, each megabyte of zeros deflates to the same bytes, repeated.
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::string data = "\x78\xda";
    const auto deflated = [&](const std::string& input, int flush) {
        std::string output(deflateBound(&stream, input.size()) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        stream.avail_in = static_cast<uInt>(input.size());
        stream.next_out = reinterpret_cast<Bytef*>(output.data());
        stream.avail_out = static_cast<uInt>(output.size());
        EXPECT_NE(deflate(&stream, flush), Z_STREAM_ERROR);
        EXPECT_EQ(stream.avail_in, 0u);
        output.resize(output.size() - stream.avail_out);
        return output;
    };
    data += deflated(rows, Z_SYNC_FLUSH);
    const std::size_t rowsData = data.size();
    uLong adler = adler32(0, reinterpret_cast<const Bytef*>(rows.data()), static_cast<uInt>(rows.size()));
    const std::string megabyte(1 << 20, '\0');
    const uLong adlerOfMegabyte = adler32(0, reinterpret_cast<const Bytef*>(megabyte.data()), 1 << 20);
    // The first megabytes settle the deflater: from the third on, a megabyte's bytes are those of the one before.
    std::vector<std::string> firstBlocks;
    for (std::uint64_t left = zeros; left > 0;) {
        const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(left, megabyte.size()));
        const bool whole = size == megabyte.size();
        if (whole && firstBlocks.size() == 3) {
            data += firstBlocks.back();
            adler = adler32_combine(adler, adlerOfMegabyte, static_cast<z_off_t>(size));
        } else {
            const std::string input(size, '\0');
            const std::string block = deflated(input, Z_SYNC_FLUSH);
            if (whole && firstBlocks.size() < 3) {
                firstBlocks.push_back(block);
                if (firstBlocks.size() == 3) {
                    EXPECT_EQ(firstBlocks[1], firstBlocks[2]);
                }
            }
            data += block;
            adler = adler32_combine(adler,
                                    adler32(0, reinterpret_cast<const Bytef*>(input.data()), static_cast<uInt>(size)),
                                    static_cast<z_off_t>(size));
        }
        left -= size;
    }
    data += deflated("", Z_FINISH);
    deflateEnd(&stream);
    appendBigEndian(data, static_cast<std::uint32_t>(adler));

    std::vector<Chunk> rebuilt;
    std::size_t at = 8;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "IDAT") {
            if (rebuilt.back().type == "IDAT")
                continue;
            if (rowsEnd)
                *rowsEnd = at + 8 + rowsData;
            if (dataEnd)
                *dataEnd = at + 8 + data.size();
            rebuilt.push_back({"IDAT", data});
        } else {
            rebuilt.push_back(chunk);
        }
        at += 12 + rebuilt.back().data.size();
    }
    return pngOfChunks(rebuilt);
}

/// Rows of pixels of that format, top first, as a camera would store them: without subsampling and nearly lossless, so
/// that colours can be compared. A CMYK picture becomes a YCCK JPEG, and keeps the values as they are given.
inline std::string jpegOf(const std::vector<unsigned char>& rows, int width, int height, TJPF format) {
    const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const bool encoded =
        tjCompress2(encoder.get(), rows.data(), width, 0, height, format, &bytes, &size, TJSAMP_444, 100, 0) == 0;
    std::string file = encoded ? std::string(reinterpret_cast<const char*>(bytes), size) : "";
    tjFree(bytes);
    return file;
}

/// A grey progressive JPEG of `scans` scans (one makes it sequential), as an encoder that is given its own script
/// writes it: the DC coefficients, then the others in bands, and past 64 scans each coefficient alone, bit by bit. Its
/// coefficients are those of the sequential one, whatever the scans.
inline std::string jpegOfScans(const std::vector<unsigned char>& grey, int width, int height, int scans) {
    std::vector<jpeg_scan_info> script;
    if (scans > 1) {
        script.push_back({1, {0}, 0, 0, 0, 0});
        const int bands = std::min(scans - 1, 63);
        // Bits beyond the first of each coefficient, spread over the coefficients.
        const int refinements = scans - 1 - bands;
        for (int band = 0; band < bands; ++band) {
            const int first = 1 + 63 * band / bands, last = 63 * (band + 1) / bands;
            const int bits = refinements / bands + (band < refinements % bands);
            script.push_back({1, {0}, first, last, 0, bits});
            for (int bit = bits - 1; bit >= 0; --bit)
                script.push_back({1, {0}, first, last, bit + 1, bit});
        }
        EXPECT_EQ(script.size(), std::size_t(scans));
    }
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = static_cast<JDIMENSION>(width);
    encoder.image_height = static_cast<JDIMENSION>(height);
    encoder.input_components = 1;
    encoder.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 90, TRUE);
    if (!script.empty()) {
        encoder.scan_info = script.data();
        encoder.num_scans = static_cast<int>(script.size());
    }
    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(grey.data() + std::size_t(width) * encoder.next_scanline);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return file;
}

/// Where each scan of a JPEG begins, at its marker, and where its data ends, at the next marker.
struct ScanBytes {
    std::size_t begin, end;
};

inline std::vector<ScanBytes> scansOf(const std::string& jpeg) {
    std::vector<ScanBytes> scans;
    for (std::size_t at = 2; at + 4 <= jpeg.size() && static_cast<std::uint8_t>(jpeg[at + 1]) != 0xd9;) {
        const std::size_t length =
            std::size_t(static_cast<std::uint8_t>(jpeg[at + 2])) << 8 | static_cast<std::uint8_t>(jpeg[at + 3]);
        std::size_t next = at + 2 + length;
        if (static_cast<std::uint8_t>(jpeg[at + 1]) == 0xda) {
            // Up to a marker that is neither a stuffed zero nor a restart.
            const auto isMarker = [&](std::size_t index) {
                const auto code = static_cast<std::uint8_t>(jpeg[index + 1]);
                return jpeg[index] == '\xff' && code != 0 && (code < 0xd0 || code > 0xd7);
            };
            while (next + 1 < jpeg.size() && !isMarker(next))
                ++next;
            scans.push_back({at, next});
        }
        at = next;
    }
    return scans;
}

/// Inks in quarters of 16 x 16, as CMYK: none, cyan, half magenta with full yellow, and a mix with some black.
inline const std::vector<std::array<unsigned char, 4>> inks{
    {0, 0, 0, 0}, {255, 0, 0, 0}, {0, 128, 255, 0}, {40, 80, 120, 60}};
/// Those quarters as a reference tool shows them.
inline const std::vector<std::array<unsigned char, 3>> inksShown{
    {255, 255, 255}, {0, 255, 255}, {255, 127, 0}, {164, 134, 103}};

/// The quarters as the Adobe way of storing CMYK has them, each ink inverted.
inline std::vector<unsigned char> invertedInks() {
    std::vector<unsigned char> rows;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            for (const unsigned char ink : inks[2 * (y / 16) + x / 16])
                rows.push_back(static_cast<unsigned char>(255 - ink));
    return rows;
}

/// The quarters as a CMYK JPEG, components stored as they are (Adobe transform 0), written by a reference tool.
inline const std::string cmykJpeg(
    "\xff\xd8\xff\xee\x00\x0e\x41\x64\x6f\x62\x65\x00\x64\x00\x00\x00\x00\x00\xff\xdb\x00\x43\x00\x01\x01\x01\x01\x01"
    "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
    "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
    "\x01\x01\x01\xff\xc0\x00\x14\x08\x00\x20\x00\x20\x04\x43\x11\x00\x4d\x11\x00\x59\x11\x00\x4b\x11\x00\xff\xc4\x00"
    "\x1f\x00\x00\x01\x05\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09"
    "\x0a\x0b\xff\xc4\x00\xb5\x10\x00\x02\x01\x03\x03\x02\x04\x03\x05\x05\x04\x04\x00\x00\x01\x7d\x01\x02\x03\x00\x04"
    "\x11\x05\x12\x21\x31\x41\x06\x13\x51\x61\x07\x22\x71\x14\x32\x81\x91\xa1\x08\x23\x42\xb1\xc1\x15\x52\xd1\xf0\x24"
    "\x33\x62\x72\x82\x09\x0a\x16\x17\x18\x19\x1a\x25\x26\x27\x28\x29\x2a\x34\x35\x36\x37\x38\x39\x3a\x43\x44\x45\x46"
    "\x47\x48\x49\x4a\x53\x54\x55\x56\x57\x58\x59\x5a\x63\x64\x65\x66\x67\x68\x69\x6a\x73\x74\x75\x76\x77\x78\x79\x7a"
    "\x83\x84\x85\x86\x87\x88\x89\x8a\x92\x93\x94\x95\x96\x97\x98\x99\x9a\xa2\xa3\xa4\xa5\xa6\xa7\xa8\xa9\xaa\xb2\xb3"
    "\xb4\xb5\xb6\xb7\xb8\xb9\xba\xc2\xc3\xc4\xc5\xc6\xc7\xc8\xc9\xca\xd2\xd3\xd4\xd5\xd6\xd7\xd8\xd9\xda\xe1\xe2\xe3"
    "\xe4\xe5\xe6\xe7\xe8\xe9\xea\xf1\xf2\xf3\xf4\xf5\xf6\xf7\xf8\xf9\xfa\xff\xda\x00\x0e\x04\x43\x00\x4d\x00\x59\x00"
    "\x4b\x00\x00\x3f\x00\xfe\xfe\x2b\xfb\xf8\xaf\xef\xe2\xbf\xbf\x8a\x28\xa2\x8a\xff\x00\x00\x7a\x28\xa2\x8a\x28\xa2"
    "\xbf\xdf\xe2\x8a\x28\xa2\x8a\x28\xaf\xf0\x07\xa2\x8a\x28\xa2\x8a\x2b\xfd\xfe\x2b\xfc\xff\x00\xeb\xfc\x01\xe8\xa2"
    "\x8a\x28\xaf\xcb\xfa\xfd\x80\xaf\xf4\x38\xaf\xc1\xfa\x28\xa2\x8a\xfd\x40\xaf\xc7\xfa\xff\x00\x3c\x7a\xfd\xe0\xa2"
    "\x8a\x28\xaf\xcb\xfa\xfd\x80\xaf\xf4\x38\xaf\xc1\xfa\x28\xa2\x8a\xff\xd9",
    438);

} // namespace pictures
