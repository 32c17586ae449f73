// cell_font - the character-cell fonts built into the programs (8 x 8,
// 8 x 14 and 8 x 16, in the PC's code page 437 order).
#pragma once

#include <cstdint>

namespace pc {

struct CellFont {
    int16_t width = 8;
    int16_t height = 0;
    const uint8_t* rows = nullptr;   // 256 glyphs x height rows, bit 7 leftmost
};

// The font for a cell height of 8, 14 or 16; any other height gives the nearest.
const CellFont& cell_font(int16_t height);

}  // namespace pc
