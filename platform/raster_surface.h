// raster_surface - what the raster's files share: the surface that stands
// in for video memory, and the pixel helpers every drawing job uses.  For
// platform/raster*.cpp only: raster.cpp keeps the surface and its modes,
// raster_lines.cpp, raster_arcs.cpp, raster_flood_fill.cpp,
// raster_glyphs.cpp and raster_copies.cpp each do one job on it.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "cell_font.h"
#include "palette.h"
#include "raster.h"

namespace pc::surface_detail {

// No mode is wider: the flood fill flags a row's words in 32 bits.
constexpr int WIDEST_MODE = 1024;

// Cells are drawn a glyph row of eight pixels at a time, and a cell across
// the screen's edge is drawn into a scratch cell first.
constexpr int SCRATCH_CELL_PIXELS = 16 * 16;

struct Surface {
    Adapter adapter = Adapter::vga;
    VideoConfig config;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> rendered;   // text modes: the cells drawn as pixels
    Cell cells[TEXT_ROWS * TEXT_COLUMNS];
    int16_t cursor_column = 1;
    int16_t cursor_row = 1;
    bool cursor_visible = true;
    uint8_t colour = WHITE;
    uint8_t mask[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    int16_t x = 0;
    int16_t y = 0;
    int16_t text_row = 1;
    int16_t text_column = 1;
    uint32_t palette[16] = {};
    uint32_t phosphor = 0xFFFFFF;
    bool initialised = false;
    uint64_t generation = 0;   // counts the changes of what compose_frame shows
};

extern Surface surface;

// Sets up the start-up text mode the first time the surface is used.
void initialise();
inline void ensure_initialised() {
    if (!surface.initialised) initialise();
}

inline uint8_t highest_colour() { return static_cast<uint8_t>(surface.config.colours - 1); }

inline uint8_t clamp_colour(int colour) {
    if (colour < 0) return 0;
    return static_cast<uint8_t>(std::min(colour, static_cast<int>(highest_colour())));
}

inline bool on_screen(int x, int y) {
    return x >= 0 && y >= 0 && x < surface.config.width && y < surface.config.height;
}

inline uint8_t* pixel_at(int x, int y) {
    return &surface.pixels[static_cast<size_t>(y) * surface.config.width + x];
}

// Eight pixels in a row as one 64-bit word: byte k of lit_bytes[b] is 0xFF
// where bit 7 - k of b is set, so a glyph or mask byte (bit 7 leftmost)
// selects between two colours for eight pixels in one step.
constexpr std::array<uint64_t, 256> make_lit_bytes() {
    std::array<uint64_t, 256> table{};
    for (int bits = 0; bits < 256; ++bits) {
        for (int k = 0; k < 8; ++k) {
            if (!((bits >> (7 - k)) & 1)) continue;
            const int byte = std::endian::native == std::endian::little ? k : 7 - k;
            table[static_cast<size_t>(bits)] |= uint64_t{0xFF} << (8 * byte);
        }
    }
    return table;
}
inline constexpr std::array<uint64_t, 256> lit_bytes = make_lit_bytes();

constexpr uint64_t eight_of(uint8_t colour) { return colour * 0x0101010101010101ull; }

inline uint64_t load8(const uint8_t* at) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

inline void store8(uint8_t* at, uint64_t word) { std::memcpy(at, &word, sizeof word); }

// Sets the pixels whose bits are 1 and leaves the others.
inline void blend8(uint8_t* at, uint8_t bits, uint64_t ink) {
    const uint64_t lit = lit_bytes[bits];
    store8(at, (load8(at) & ~lit) | (ink & lit));
}

// One row of a fill in the current colour through the fill mask: a row
// whose mask byte is solid is one memset, and since the mask is anchored to
// the screen, each whole group of eight pixels takes it in one blend8.
inline void fill_span(int y, int left, int right) {
    const uint8_t bits = surface.mask[y & 7];
    uint8_t* row = pixel_at(0, y);
    if (bits == 0xFF) {
        std::memset(row + left, surface.colour, static_cast<size_t>(right - left + 1));
        return;
    }
    if (bits == 0) return;
    const uint64_t ink = eight_of(surface.colour);
    int x = left;
    for (; x <= right && (x & 7); ++x)
        if ((bits >> (7 - (x & 7))) & 1) row[x] = surface.colour;
    for (; x + 7 <= right; x += 8) blend8(row + x, bits, ink);
    for (; x <= right; ++x)
        if ((bits >> (7 - (x & 7))) & 1) row[x] = surface.colour;
}

inline void put(int x, int y, uint8_t colour) {
    if (on_screen(x, y)) *pixel_at(x, y) = colour;
}

// One character cell, opaque, at a place of the buffer where the whole cell
// fits.  Glyph rows below the font and the columns past its eight show the
// background; the cursor lights the cell's two bottom rows.  Inlined, so
// that a run of cells in one pair of colours pays for no call per cell.
[[gnu::always_inline]] inline void draw_cell(uint8_t* top_left, int stride, const CellFont& font, int cell_width, int cell_height, uint8_t ch,
               uint8_t fg, uint8_t bg, bool cursor) {
    const uint8_t* glyph = font.rows + ch * font.height;
    const uint64_t ink = eight_of(fg), paper = eight_of(bg);
    const int glyph_rows = std::min<int>(cell_height, font.height);
    uint8_t* row = top_left;
    // A cell is 8, 14 or 16 rows: unrolled, the loop costs little beside its stores.
#pragma GCC unroll 8
    for (int gy = 0; gy < glyph_rows; ++gy, row += stride) {
        const uint64_t lit = lit_bytes[glyph[gy]];
        store8(row, (ink & lit) | (paper & ~lit));
    }
    for (int gy = glyph_rows; gy < cell_height; ++gy, row += stride) store8(row, paper);
    for (int gx = 8; gx < cell_width; ++gx) {
        row = top_left + gx;
        for (int gy = 0; gy < cell_height; ++gy, row += stride) *row = bg;
    }
    if (cursor) {
        row = top_left + static_cast<std::ptrdiff_t>(cell_height - 2) * stride;
        for (int gy = cell_height - 2; gy < cell_height; ++gy, row += stride)
            for (int gx = 0; gx < cell_width; ++gx) row[gx] = fg;
    }
}

}  // namespace pc::surface_detail
