// snapshot_png_web - the browser build's writer of indexed-colour PNG files.
//
// The browser build has no libpng or zlib, so the picture goes out in
// deflate's stored blocks: a valid PNG that is larger than a compressed one,
// which does not matter in the in-memory file system.  Its rows are packed
// and its palette written as the native writer's are (png_rows).  Only the
// tests read PNG files (platform/snapshot_test_support.h).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "png_rows.h"
#include "file_write.h"
#include "snapshot.h"

namespace pc {
namespace {

constexpr size_t STORED_BLOCK_MAX = 65535;

uint32_t crc32(const uint8_t* bytes, size_t count) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

uint32_t adler32(const std::vector<uint8_t>& bytes) {
    uint32_t a = 1, b = 0;
    for (uint8_t byte : bytes) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void put_u32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Length, type, data and the CRC of type and data.
void put_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put_u32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put_u32(out, crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored blocks.
std::vector<uint8_t> zlib_stored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t done = 0;
    do {
        const size_t length = raw.size() - done < STORED_BLOCK_MAX ? raw.size() - done : STORED_BLOCK_MAX;
        const bool last = done + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(length));
        out.push_back(static_cast<uint8_t>(length >> 8));
        out.push_back(static_cast<uint8_t>(~length));
        out.push_back(static_cast<uint8_t>(~length >> 8));
        const auto from = raw.begin() + static_cast<std::ptrdiff_t>(done);
        out.insert(out.end(), from, from + static_cast<std::ptrdiff_t>(length));
        done += length;
    } while (done < raw.size());
    put_u32(out, adler32(raw));
    return out;
}

}  // namespace

bool write_indexed_png(int fd, const uint8_t* pixels, int width, int height, const uint32_t* palette,
                       int colours) {
    const int depth = png_bit_depth(pixels, width, height, colours);
    if (!depth) return false;
    static constexpr uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> png(signature, signature + 8);

    std::vector<uint8_t> header;
    put_u32(header, static_cast<uint32_t>(width));
    put_u32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {static_cast<uint8_t>(depth), 3, 0, 0, 0});   // palette indices, no interlace
    put_chunk(png, "IHDR", header);

    std::vector<uint8_t> entries(static_cast<size_t>(colours) * 3);
    png_palette_bytes(palette, colours, entries.data());
    put_chunk(png, "PLTE", entries);

    // Every row starts with filter type 0: the indices as they are, packed.
    const size_t row_bytes = depth < 8 ? png_row_bytes(width, depth) : static_cast<size_t>(width);
    std::vector<uint8_t> raw((row_bytes + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        uint8_t* out = raw.data() + (row_bytes + 1) * static_cast<size_t>(y);
        const uint8_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
        out[0] = 0;
        if (depth < 8) pack_png_row(row, width, depth, out + 1);
        else std::copy(row, row + width, out + 1);
    }
    put_chunk(png, "IDAT", zlib_stored(raw));
    put_chunk(png, "IEND", {});

    return write_all(fd, png.data(), png.size());
}

}  // namespace pc
