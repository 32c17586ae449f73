/*
 * Prepares a picture of one-byte palette indices for a PNG writer. The depth found by
 * png_bit_depth is the one to pass to pack_png_row for every row, because the packing does not
 * mask pixels that are too large for it.
 */
#include "png_rows.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <initializer_list>

namespace pc {

int png_bit_depth(const uint8_t* pixels, int width, int height, int colours) {
    if (width <= 0 || height <= 0 || colours < 1 || colours > 256) {
        errno = EINVAL;
        return 0;
    }
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Seeding with the highest palette index makes the depth cover the palette too: 16 colours
    // give 15, hence 4 bits, even if every pixel is 0.
    uint64_t used = static_cast<uint64_t>(colours - 1);
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t eight;
        std::memcpy(&eight, pixels + i, sizeof eight);
        used |= eight;
    }
    for (; i < count; ++i) used |= pixels[i];
    // Folds the eight bytes into the lowest one; a result of 3 there fails the test for 1 bit and
    // passes for 2.
    for (int shift : {32, 16, 8}) used |= used >> shift;
    for (int depth : {1, 2, 4})
        if ((used & 0xFF) < (1u << depth)) return depth;
    return 8;
}

void pack_png_row(const uint8_t* pixels, int width, int depth, uint8_t* packed) {
    int x = 0, at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Eight pixels a step, as one 64-bit word whose first byte is the leftmost pixel.
        for (; (depth == 1 || depth == 4) && x + 8 <= width; x += 8) {
            uint64_t eight;
            std::memcpy(&eight, pixels + x, sizeof eight);
            if (depth == 1) {
                // The product moves pixel k from bit 8k to bit 63 - k without carries, so
                // 1,0,0,0,0,0,0,1 becomes 0x81.
                packed[at++] = static_cast<uint8_t>((eight * 0x8040201008040201ull) >> 56);
                continue;
            }
            // Joins neighbours, 0xA and 0xB to 0xAB; the next two steps close the gaps.
            uint64_t pairs = ((eight << 4) | (eight >> 8)) & 0x00FF00FF00FF00FFull;   // in the even bytes
            pairs = (pairs | pairs >> 8) & 0x0000FFFF0000FFFFull;
            const auto four = static_cast<uint32_t>(pairs | pairs >> 16);
            std::memcpy(packed + at, &four, sizeof four);
            at += 4;
        }
    }
    // Handles depth 2, the row's tail and big-endian machines. Three pixels 1, 2, 3 at depth 2
    // give 0x6C, the missing fourth being zero.
    const int per_byte = 8 / depth;
    for (; x < width; x += per_byte, ++at) {
        unsigned byte = 0;
        for (int i = 0; i < per_byte; ++i) byte = (byte << depth) | (x + i < width ? pixels[x + i] : 0);
        packed[at] = static_cast<uint8_t>(byte);
    }
}

void png_palette_bytes(const uint32_t* palette, int colours, uint8_t* rgb) {
    for (int i = 0; i < colours; ++i) {
        rgb[3 * i] = static_cast<uint8_t>(palette[i] >> 16);
        rgb[3 * i + 1] = static_cast<uint8_t>(palette[i] >> 8);
        rgb[3 * i + 2] = static_cast<uint8_t>(palette[i]);
    }
}

}  // namespace pc
