#include "cell_font.h"

#include <cstdlib>

namespace pc {

// The glyph tables are generated at build time from the console fonts.
extern const uint8_t cell_glyphs_8[256 * 8];
extern const uint8_t cell_glyphs_14[256 * 14];
extern const uint8_t cell_glyphs_16[256 * 16];

namespace {
constexpr CellFont cell_fonts[] = {
    {8, 8, cell_glyphs_8},
    {8, 14, cell_glyphs_14},
    {8, 16, cell_glyphs_16},
};
}

// On a tie the smaller font wins, so that the glyphs fit the cell.
const CellFont& cell_font(int16_t height) {
    const CellFont* best = &cell_fonts[0];
    for (const CellFont& font : cell_fonts)
        if (std::abs(font.height - height) < std::abs(best->height - height)) best = &font;
    return *best;
}

}  // namespace pc
