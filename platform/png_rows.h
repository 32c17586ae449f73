// png_rows - what both PNG writers (snapshot_png.cpp on libpng, and the
// browser's snapshot_png_web.cpp) make alike: the bit depth of a picture,
// its rows packed to that depth, and its palette as PNG's bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pc {

// The fewest bits a pixel that still hold every index of the picture and
// of the palette: 1, 2 or 4 bits for the two- and sixteen-colour screens,
// which is what keeps a snapshot small and quick to compress; 8 otherwise.
// 0, with errno EINVAL, for a picture no PNG can hold (no pixels, or a
// palette of no colours or more than 256).
int png_bit_depth(const uint8_t* pixels, int width, int height, int colours);

// The bytes of one row of `width` pixels at `depth` bits a pixel.
inline size_t png_row_bytes(int width, int depth) { return (static_cast<size_t>(width) * depth + 7) / 8; }

// One row packed at `depth` (1, 2 or 4) bits a pixel, the leftmost pixel in
// the high bits and the last byte filled with zero bits; no pixel may hold
// more bits than that.
void pack_png_row(const uint8_t* pixels, int width, int depth, uint8_t* packed);

// The palette's 0xRRGGBB entries as PNG's red, green and blue bytes, three
// an entry.
void png_palette_bytes(const uint32_t* palette, int colours, uint8_t* rgb);

}  // namespace pc
