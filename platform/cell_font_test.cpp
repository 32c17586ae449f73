/*
 * Checks the choice of a built-in font by height, then the bitmaps behind each choice. The first
 * test asks for heights on, between and far outside the three sizes; the second slices glyphs out
 * of the chosen font and compares them with shapes that scale with the cell, so a table of the
 * wrong order or row count shows up.
 */
#include "cell_font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CellFont, AHeightGetsTheNearestFont) {
    struct Case {
        int16_t asked, given;
    };
    // 10 is 2 away from 8 and 4 from 14; 11 is 3 from both, and 15 is 1 from both 14 and 16.
    const Case cases[] = {
        {8, 8}, {14, 14}, {16, 16}, {0, 8}, {-3, 8}, {10, 8},
        {11, 8},    // a tie goes to the smaller font
        {12, 14}, {15, 14}, {17, 16}, {200, 16},
    };
    for (const Case& c : cases) {
        const pc::CellFont& font = pc::cell_font(c.asked);
        EXPECT_EQ(font.height, c.given) << c.asked;
        EXPECT_EQ(font.width, 8);
    }
}

// Glyphs whose shape is the same in every cell size tell whether the fonts
// are in code page 437 order: blocks, half blocks and a box-drawing line.
TEST(CellFont, GlyphsStandInCodePage437Order) {
    for (int16_t height : {8, 14, 16}) {
        const pc::CellFont& font = pc::cell_font(height);
        // Glyph n starts at row n * height, one byte a row: in the 14-row font 0x20 covers bytes
        // 448 to 461.
        auto rows = [&](int code) {
            return std::vector<uint8_t>(font.rows + code * height, font.rows + (code + 1) * height);
        };
        const std::vector<uint8_t> blank(static_cast<size_t>(height), 0x00);
        EXPECT_EQ(rows(0x00), blank) << height;
        EXPECT_EQ(rows(0x20), blank) << height;
        EXPECT_EQ(rows(0xDB), std::vector<uint8_t>(static_cast<size_t>(height), 0xFF)) << "full block " << height;
        EXPECT_EQ(rows(0xDD), std::vector<uint8_t>(static_cast<size_t>(height), 0xF0)) << "left half " << height;
        EXPECT_EQ(rows(0xDE), std::vector<uint8_t>(static_cast<size_t>(height), 0x0F)) << "right half " << height;
        EXPECT_EQ(rows(0xB3), std::vector<uint8_t>(static_cast<size_t>(height), 0x18)) << "vertical line " << height;
        // Just the outermost rows are compared, so the row where the halves meet may differ
        // between fonts.
        EXPECT_EQ(rows(0xDC).front(), 0x00) << "lower half " << height;
        EXPECT_EQ(rows(0xDC).back(), 0xFF) << "lower half " << height;
        EXPECT_EQ(rows(0xDF).front(), 0xFF) << "upper half " << height;
        EXPECT_EQ(rows(0xDF).back(), 0x00) << "upper half " << height;
        EXPECT_NE(rows('A'), blank) << height;
        EXPECT_NE(rows('A'), rows('B')) << height;
        EXPECT_NE(rows(0x01), blank) << "the smiling face " << height;
    }
}

}  // namespace
