/*
 * Checks the raster by drawing through its public calls and reading the pixels back one at a time.
 * The raster keeps its surface in one global, so colour, mask, mode and picture live outside the
 * test objects, and the fixture selects an adapter, a mode and a solid mask before each test.
 * Simple shapes are checked by counting pixels of a colour. Bitmaps, cells and flood fills are
 * compared with an expected picture, which starts as a copy of the screen and is changed by slow,
 * plain loops. The last tests cover the frame generation, the text cursor and composed text
 * frames.
 */
#include "raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <set>
#include <utility>
#include <vector>

#include "cell_font.h"

namespace {

constexpr uint8_t solid[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// Bit 7 is the leftmost pixel, so 0x55 lights the odd columns of even rows and 0xAA the even
// columns of odd rows. A pixel is lit where x + y is odd, and no two lit pixels share a side.
constexpr uint8_t checker[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

class Raster : public ::testing::Test {
protected:
    void SetUp() override { use(pc::Adapter::vga, pc::MODE_VGA_HI); }
    // The adapter goes first because it decides which modes are accepted. The mask is put back to
    // solid because it is part of the shared surface, and a test that set the checker would
    // otherwise affect later fills. A refused mode ends only this function when a test body calls
    // it.
    void use(pc::Adapter adapter, int16_t mode) {
        pc::set_adapter(adapter);
        ASSERT_TRUE(pc::set_video_mode(mode));
        pc::set_fill_mask(solid);
    }
    // Both corners belong to the area, so 0,0 to 15,15 looks at 256 pixels. The comparison adds 1
    // for a match and 0 otherwise.
    static int count(uint8_t colour, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += pc::get_pixel(x, y) == colour;
        return n;
    }
    // Leaves the drawing colour changed, so a test picks its fill colour after calling this. The
    // corners are shared by two sides: 100,100 to 150,140 gives 2 * 51 + 2 * 39 = 180 pixels.
    static void box(int16_t colour, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
        pc::set_color(colour);
        pc::rectangle(false, x0, y0, x1, y1);
    }
    // Rows follow one another without gaps, so pixel x,y is at y * width + x. The expected
    // pictures are indexed the same way, with the size of the mode in force at the call.
    static std::vector<uint8_t> screen() {
        const pc::VideoConfig config = pc::video_config();
        std::vector<uint8_t> pixels;
        for (int y = 0; y < config.height; ++y)
            for (int x = 0; x < config.width; ++x)
                pixels.push_back(pc::get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)));
        return pixels;
    }
    // Where two screens of the current mode differ first, or "" when they agree.
    static std::string first_difference(const std::vector<uint8_t>& actual, const std::vector<uint8_t>& expected) {
        // The width turns an index back into a place: in a 640-pixel mode, index 645 is reported
        // as 5,1.
        const int width = pc::video_config().width;
        for (size_t i = 0; i < actual.size() && i < expected.size(); ++i)
            if (actual[i] != expected[i])
                return std::to_string(i % width) + "," + std::to_string(i / width) + ": " +
                       std::to_string(actual[i]) + " instead of " + std::to_string(expected[i]);
        // Reached only when the common part agrees, so a differing pixel is reported in preference
        // to a differing size.
        return actual.size() == expected.size() ? "" : "sizes differ";
    }
};

TEST_F(Raster, ModesHaveTheirPixelSizesAndAdaptersRefuseOthers) {
    struct Case {
        pc::Adapter adapter;
        int16_t mode;
        bool accepted;
        int16_t width, height, colours;
    };
    // The sizes in the refused rows are placeholders; only accepted modes have theirs compared.
    const Case cases[] = {
        {pc::Adapter::vga, 18, true, 640, 480, 16},    {pc::Adapter::vga, 16, true, 640, 350, 16},
        {pc::Adapter::vga, 6, true, 640, 200, 2},      {pc::Adapter::ega, 18, false, 0, 0, 0},
        {pc::Adapter::ega, 16, true, 640, 350, 16},    {pc::Adapter::cga, 16, false, 0, 0, 0},
        {pc::Adapter::hercules, 8, true, 720, 348, 2}, {pc::Adapter::hercules, 6, false, 0, 0, 0},
        {pc::Adapter::mcga, 17, true, 640, 480, 2},    {pc::Adapter::none, 6, false, 0, 0, 0},
        {pc::Adapter::other, 0, false, 0, 0, 0},       {pc::Adapter::vga, 3, true, 640, 400, 16},
        {pc::Adapter::ega, 3, true, 640, 350, 16},     {pc::Adapter::cga, 3, true, 640, 200, 16},
        {pc::Adapter::hercules, 7, true, 720, 350, 2},
    };
    for (const Case& c : cases) {
        pc::set_adapter(c.adapter);
        // Read after set_adapter, so the comparison below shows only what the refused
        // set_video_mode call did.
        pc::VideoConfig before = pc::video_config();
        EXPECT_EQ(pc::set_video_mode(c.mode), c.accepted) << pc::adapter_name(c.adapter) << " " << c.mode;
        pc::VideoConfig after = pc::video_config();
        if (c.accepted) {
            EXPECT_EQ(after.width, c.width);
            EXPECT_EQ(after.height, c.height);
            EXPECT_EQ(after.colours, c.colours);
        } else {
            EXPECT_EQ(after.mode, before.mode) << "a refused mode leaves the current one";
        }
    }
    pc::set_adapter(pc::Adapter::hercules);
    ASSERT_TRUE(pc::set_video_mode(8));
    // From a graphics mode on this adapter, restoring must end in the monochrome text mode, not
    // the colour one.
    ASSERT_TRUE(pc::set_video_mode(pc::MODE_RESTORE));
    EXPECT_EQ(pc::video_config().mode, pc::MODE_TEXT_MONO);
}

TEST_F(Raster, ColoursAboveTheHighestAreClampedInTwoColourModes) {
    for (int16_t mode : {6, 8}) {
        use(mode == 8 ? pc::Adapter::hercules : pc::Adapter::cga, mode);
        pc::set_color(12);
        EXPECT_EQ(pc::get_color(), 1);
        // Drawing and reading back shows that the clamped colour also reaches the pixels, not just
        // the value get_color returns.
        pc::set_pixel(10, 10);
        EXPECT_EQ(pc::get_pixel(10, 10), 1);
        pc::set_color(0);
        EXPECT_EQ(pc::get_color(), 0);
    }
    use(pc::Adapter::vga, 18);
    pc::set_color(12);
    EXPECT_EQ(pc::get_color(), 12);
    // With sixteen colours the highest is 15, so 40 comes back as 15, while 12 above is in range
    // and stays as it is.
    pc::set_color(40);
    EXPECT_EQ(pc::get_color(), 15);
}

TEST_F(Raster, LinesIncludeBothEndPoints) {
    // A gentle slope in both directions, a single point, an upward vertical, a full-width row and
    // a steep line. The single point and the row have equal y values, so they take the memset path
    // in line(); the others step pixel by pixel.
    const int lines[][4] = {{10, 10, 30, 17}, {30, 17, 10, 10}, {5, 40, 5, 40}, {50, 60, 50, 20},
                            {0, 100, 639, 100}, {200, 0, 190, 479}};
    for (const auto& l : lines) {
        // The count below covers the whole screen, so the previous line has to be gone first.
        pc::clear_screen();
        pc::set_color(4);
        pc::move_to(static_cast<int16_t>(l[0]), static_cast<int16_t>(l[1]));
        pc::line_to(static_cast<int16_t>(l[2]), static_cast<int16_t>(l[3]));
        EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(l[0]), static_cast<int16_t>(l[1])), 4);
        EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(l[2]), static_cast<int16_t>(l[3])), 4);
        int16_t x, y;
        pc::get_position(x, y);
        EXPECT_EQ(x, l[2]);
        EXPECT_EQ(y, l[3]);
        // The stepping loop moves along the longer axis each time: 10,10 to 30,17 takes 20 steps
        // and so 21 pixels. A larger count would mean doubled pixels at the corners of the
        // staircase.
        int length = std::max(std::abs(l[2] - l[0]), std::abs(l[3] - l[1])) + 1;
        EXPECT_EQ(count(4, 0, 0, 639, 479), length) << "one pixel per step of the longer axis";
    }
}

TEST_F(Raster, FilledRectangleCoversItsOutline) {
    box(2, 100, 50, 200, 120);
    pc::set_color(9);
    pc::rectangle(true, 200, 120, 100, 50);   // corners in the other order
    // No outline pixel may survive, which fails if the fill misses an edge row or column. The two
    // counts of 9 agree only if nothing was painted outside the 101 by 71 area.
    EXPECT_EQ(count(2, 0, 0, 639, 479), 0);
    EXPECT_EQ(count(9, 100, 50, 200, 120), 101 * 71);
    EXPECT_EQ(count(9, 0, 0, 639, 479), 101 * 71);
}

TEST_F(Raster, FillMaskIsAnchoredToScreenPixels) {
    pc::set_fill_mask(checker);
    pc::set_color(12);
    // Columns 3 to 20 take fill_span through its three loops: 3 to 7 singly, 8 to 15 as one group
    // of eight, and 16 to 20 singly again.
    pc::rectangle(true, 3, 5, 20, 12);
    for (int y = 5; y <= 12; ++y) {
        for (int x = 3; x <= 20; ++x) {
            // The bit comes from the screen position, not from the distance to the rectangle's
            // corner. At 3,5 the mask row is 0xAA and bit 4 is 0, so the pixel keeps its 0; at 4,5
            // bit 3 is 1 and it becomes 12.
            bool bit = (checker[y & 7] >> (7 - (x & 7))) & 1;
            EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)), bit ? 12 : 0)
                << x << "," << y;
        }
    }
}

TEST_F(Raster, EllipseIsSymmetricAndInsideItsBoxForEitherCornerOrder) {
    // Includes swapped corners, a box two pixels wide, one of two by two, one with no height, and
    // one with an even number of pixels each way, whose centre falls between pixels.
    const int boxes[][4] = {{100, 100, 160, 140}, {160, 140, 100, 100}, {300, 50, 301, 90},
                            {10, 10, 11, 11},     {400, 200, 425, 200}, {50, 300, 121, 377}};
    for (const auto& b : boxes) {
        pc::clear_screen();
        pc::set_color(14);
        pc::ellipse(static_cast<int16_t>(b[0]), static_cast<int16_t>(b[1]), static_cast<int16_t>(b[2]),
                    static_cast<int16_t>(b[3]));
        int left = std::min(b[0], b[2]), right = std::max(b[0], b[2]);
        int top = std::min(b[1], b[3]), bottom = std::max(b[1], b[3]);
        std::set<std::pair<int, int>> points;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (pc::get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) == 14) points.insert({x, y});
        // Without this an ellipse that drew nothing would pass the loop below, which would have no
        // points to check.
        ASSERT_FALSE(points.empty());
        for (auto [x, y] : points) {
            EXPECT_TRUE(x >= left && x <= right && y >= top && y <= bottom) << x << "," << y;
            // The mirror of x is left + right - x: in a box from 100 to 160, column 110 pairs with
            // column 150.
            EXPECT_TRUE(points.count({left + right - x, y})) << "mirror in x of " << x << "," << y;
            EXPECT_TRUE(points.count({x, top + bottom - y})) << "mirror in y of " << x << "," << y;
        }
        // It touches all four sides of its box.
        EXPECT_TRUE(points.count({left, (top + bottom) / 2}) || points.count({left, (top + bottom + 1) / 2}));
        // Testing the left and top sides is enough, because the mirror checks carry the result to
        // the right and bottom. Two middles are accepted since an even-sized side has two: columns
        // 50 to 121 give 85 or 86.
        EXPECT_TRUE(points.count({(left + right) / 2, top}) || points.count({(left + right + 1) / 2, top}));
    }
}

TEST_F(Raster, FloodFillStaysInsideAClosedShape) {
    box(2, 100, 100, 150, 140);
    pc::set_color(4);
    pc::flood_fill(120, 120, 2);
    // The interior runs from 101 to 149 and from 101 to 139. The same count over the whole screen
    // shows that nothing escaped, and the count of 2 shows that the border was not painted over.
    EXPECT_EQ(count(4, 101, 101, 149, 139), 49 * 39);
    EXPECT_EQ(count(4, 0, 0, 639, 479), 49 * 39);
    EXPECT_EQ(count(2, 0, 0, 639, 479), 2 * 51 + 2 * 39);
}

TEST_F(Raster, FloodFillLeaksThroughAGapAndStopsAtTheScreenEdge) {
    box(2, 100, 100, 150, 140);
    pc::set_color(0);
    pc::set_pixel(150, 120);   // a one-pixel gap in the right edge
    pc::set_color(4);
    pc::flood_fill(120, 120, 2);
    // Inside and outside are now one region, so the fill takes the whole screen except the 179
    // border pixels left after the gap was made.
    EXPECT_EQ(count(4, 0, 0, 639, 479), 640 * 480 - (2 * 51 + 2 * 39 - 1));
}

TEST_F(Raster, FloodFillWithZeroBitsLeavesThosePixelsAndStillCoversTheShape) {
    box(2, 10, 10, 40, 30);
    pc::set_color(7);
    pc::set_pixel(20, 20);   // an island of another colour inside
    pc::set_fill_mask(checker);
    pc::set_color(5);
    // The seed itself has a 0 bit, as 12 + 12 is even. The checker's lit pixels touch only at
    // corners, so a fill that spread only through painted pixels would not get beyond its start.
    pc::flood_fill(12, 12, 2);
    for (int y = 11; y <= 29; ++y) {
        for (int x = 11; x <= 39; ++x) {
            if (x == 20 && y == 20) continue;
            bool bit = (checker[y & 7] >> (7 - (x & 7))) & 1;
            EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)), bit ? 5 : 0);
        }
    }
    // The island is not the border's colour, so it belongs to the filled shape. Its mask bit is 0
    // (row 4 is 0x55, bit 3), so it is expected to keep its 7.
    EXPECT_EQ(pc::get_pixel(20, 20), (checker[20 & 7] >> (7 - (20 & 7))) & 1 ? 5 : 7);
    EXPECT_EQ(count(5, 0, 0, 639, 479), count(5, 11, 11, 39, 29));
}

TEST_F(Raster, FloodFillDoesNothingOnTheBorderOrOffScreen) {
    box(2, 10, 10, 40, 30);
    pc::set_color(4);
    // The first seed lies on the box's left side; the others are one step beyond the left, right
    // and bottom edges of the screen.
    pc::flood_fill(10, 20, 2);
    pc::flood_fill(-1, 20, 2);
    pc::flood_fill(640, 20, 2);
    pc::flood_fill(20, 480, 2);
    EXPECT_EQ(count(4, 0, 0, 639, 479), 0);
}

TEST_F(Raster, FloodFillBorderColourIsClampedInTwoColourModes) {
    use(pc::Adapter::cga, 6);
    box(1, 10, 10, 40, 30);   // drawn in 1: the only lit colour
    pc::set_color(0);
    pc::set_fill_mask(checker);
    pc::set_color(1);
    pc::flood_fill(20, 20, 4);   // border 4 acts as 1
    // The outline of the 31 by 21 box has 100 pixels. The inner count stands on its own side of
    // the sum, so any lit pixel outside the box breaks the equality, as happens when a border of 4
    // matches nothing and the fill runs over the screen.
    EXPECT_EQ(count(1, 0, 0, 639, 199), 2 * 31 + 2 * 19 + count(1, 11, 11, 39, 29));
    EXPECT_EQ(pc::get_pixel(0, 0), 0);
}

TEST_F(Raster, DrawingClipsToTheScreen) {
    pc::set_color(3);
    pc::move_to(-50, -50);
    // Both ends are off the screen, so line() cannot treat the line as wholly inside and tests
    // each pixel before writing it.
    pc::line_to(700, 530);
    pc::rectangle(true, 630, 470, 700, 520);
    pc::ellipse(600, 440, 700, 520);
    EXPECT_EQ(pc::get_pixel(639, 479), 3);
    // The rectangle is cut to columns 630 to 639 and rows 470 to 479, ten by ten pixels.
    EXPECT_EQ(count(3, 630, 470, 639, 479), 100);

    // Wholly off one side: nothing at all, solid or patterned.
    pc::clear_screen();
    // The solid mask takes the memset path and the checker goes through fill_span. Clipping -100
    // to -10 leaves left at 0 and right at -10, and rectangle() must stop there: the negative
    // width would become a huge size_t.
    for (const uint8_t* mask : {solid, checker}) {
        pc::set_fill_mask(mask);
        pc::rectangle(true, -100, 10, -10, 40);
        pc::rectangle(true, 650, 10, 900, 40);
        pc::rectangle(true, 10, -60, 40, -5);
        pc::rectangle(true, 10, 500, 40, 600);
    }
    EXPECT_EQ(count(3, 0, 0, 639, 479), 0);
}

TEST_F(Raster, CellTextIsOpaqueAndErasesWhatWasThere) {
    pc::set_color(4);
    pc::rectangle(true, 0, 0, 639, 15);
    // Text positions are row, then column, both counted from 1, so column 3 below starts at pixel
    // 16.
    pc::set_text_position(1, 1);
    pc::write_cells("  ");   // two blanks: black cells
    EXPECT_EQ(count(0, 0, 0, 15, 15), 256);
    EXPECT_EQ(pc::get_pixel(16, 0), 4);
    pc::set_text_position(1, 3);
    pc::write_cells("H");
    EXPECT_GT(count(15, 16, 0, 23, 15), 0);
    // The cell has 8 * 16 = 128 pixels. If white and black account for them all, none of the red
    // drawn beforehand shows through, and the current colour 4 was not used for the glyph.
    EXPECT_EQ(count(15, 16, 0, 23, 15) + count(0, 16, 0, 23, 15), 128) << "only white on black";
}

TEST_F(Raster, HerculesCellsAreNinePixelsWideWithABlankNinthColumn) {
    use(pc::Adapter::hercules, 8);
    pc::set_color(1);
    // Lights the whole first text row, so the blank ninth columns must really be written as
    // background and not merely skipped.
    pc::rectangle(true, 0, 0, 719, 13);
    pc::set_text_position(1, 1);
    pc::write_cells(std::string(3, '\xDB'));   // full blocks
    for (int cell = 0; cell < 3; ++cell) {
        EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(cell * 9 + 8), 5), 0) << "ninth column blank";
        EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(cell * 9 + 3), 5), 1);
    }
    EXPECT_EQ(pc::get_pixel(27, 5), 1) << "the fourth cell is untouched";
}

// A striped background shows that only the 1 bits are painted; the bitmap
// is 20 pixels wide in three bytes, and its padding bits are set, so that
// painting must also stop at the width.
TEST_F(Raster, BitmapsPaintTheirOneBitsClippedAtEverySide) {
    constexpr int row_bytes = 3, width = 20, height = 5;
    // The last four bits of each third byte are padding: in 0x1F only the leading 0001 belongs to
    // the picture, as columns 16 to 19.
    const uint8_t rows[height * row_bytes] = {
        0xF0, 0x0F, 0xFF,   //
        0x81, 0x80, 0x1F,   //
        0xFF, 0xFF, 0xFF,   //
        0x00, 0x00, 0x00,   //
        0xA5, 0x5A, 0x9F,   //
    };
    // At -8 a whole byte is cut off, at -3 and -13 part of one; at -19 one column remains and at
    // -20 none. The places at 100000 and -100000 do not fit 16 bits and must not wrap round onto
    // the screen.
    const int places[][2] = {
        {100, 100}, {101, 99},   {-3, 50},  {-8, 50},     {-13, 50},   {-19, 50}, {-20, 50},  {630, 50},
        {633, 50},  {639, 50},   {640, 50}, {300, -2},    {300, -4},   {300, -5}, {300, 477}, {300, 479},
        {300, 480}, {-7, -3},    {635, 478}, {-100000, 5}, {5, 100000}, {7, 13},
    };
    for (const auto& [x, y] : places) {
        // Rows cycle through colours 0, 1 and 2, none of which is the 13 used for painting, so a 0
        // bit painted by mistake shows up on any row.
        for (int i = 0; i < 480; ++i) {
            pc::set_color(static_cast<int16_t>(i % 3));
            pc::rectangle(true, 0, static_cast<int16_t>(i), 639, static_cast<int16_t>(i));
        }
        std::vector<uint8_t> expected = screen();
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                // Column 10, for example, is in byte 1 at bit 5.
                const bool bit = (rows[row * row_bytes + column / 8] >> (7 - column % 8)) & 1;
                const long px = static_cast<long>(x) + column, py = static_cast<long>(y) + row;
                if (bit && px >= 0 && px < 640 && py >= 0 && py < 480) expected[static_cast<size_t>(py * 640 + px)] = 13;
            }
        pc::set_color(13);
        pc::paint_bits(rows, row_bytes, width, height, x, y);
        EXPECT_EQ(first_difference(screen(), expected), "") << "at " << x << "," << y;
    }
}

// Cells are drawn wholesale where they fit; the 25th row of the 348-line
// mode and cells past the sides are clipped like any drawing.
TEST_F(Raster, CellsAreOpaqueGlyphsClippedAtTheScreenEdge) {
    struct Case {
        pc::Adapter adapter;
        int16_t mode;
        int16_t row, column;
    };
    const Case cases[] = {
        {pc::Adapter::vga, pc::MODE_VGA_HI, 1, 1},          {pc::Adapter::vga, pc::MODE_VGA_HI, 30, 78},
        {pc::Adapter::vga, pc::MODE_VGA_HI, 31, 1},         {pc::Adapter::vga, pc::MODE_VGA_HI, 0, 5},
        {pc::Adapter::vga, pc::MODE_VGA_HI, 4, -1},         {pc::Adapter::cga, pc::MODE_CGA_HI, 25, 77},
        {pc::Adapter::hercules, pc::MODE_HERCULES, 24, 78}, {pc::Adapter::hercules, pc::MODE_HERCULES, 25, 3},
        {pc::Adapter::hercules, pc::MODE_HERCULES, 25, 79}, {pc::Adapter::ega, pc::MODE_EGA_HI, 25, 1},
    };
    // Four characters: the g is not a hexadecimal digit, so it ends the escape before it.
    const std::string text = "W\xDB\x01g";
    for (const Case& c : cases) {
        use(c.adapter, c.mode);
        const pc::VideoConfig config = pc::video_config();
        pc::set_color(1);
        // The far corner is one past the last pixel and is clipped. Filling with 1 makes the
        // cells' background visible, since unlit pixels must turn to 0.
        pc::rectangle(true, 0, 0, config.width, config.height);
        std::vector<uint8_t> expected = screen();
        const pc::CellFont& font = pc::cell_font(config.cell_height);
        const uint8_t ink = static_cast<uint8_t>(config.colours - 1);
        for (size_t i = 0; i < text.size(); ++i) {
            const int left = (c.column - 1 + static_cast<int>(i)) * config.cell_width;
            const int top = (c.row - 1) * config.cell_height;
            // The cast matters where char is signed: 0xDB would be negative there and point before
            // the font's rows.
            const uint8_t* glyph = font.rows + static_cast<uint8_t>(text[i]) * font.height;
            for (int gy = 0; gy < config.cell_height; ++gy)
                for (int gx = 0; gx < config.cell_width; ++gx) {
                    const int x = left + gx, y = top + gy;
                    if (x < 0 || y < 0 || x >= config.width || y >= config.height) continue;
                    // A glyph row has eight bits, so the ninth column of a nine-pixel cell is
                    // background.
                    const bool lit = gx < 8 && ((glyph[gy] >> (7 - gx)) & 1);
                    expected[static_cast<size_t>(y * config.width + x)] = lit ? ink : 0;
                }
        }
        pc::set_text_position(c.row, c.column);
        pc::write_cells(text);
        EXPECT_EQ(first_difference(screen(), expected), "")
            << pc::adapter_name(c.adapter) << " row " << c.row << " column " << c.column;
    }
}

// The fill against a plain breadth-first search of the pixels 4-connected
// to the seed: random walls (long runs across the words of the open set, and
// specks), specks of other colours, both masks, a fill in the border's own
// colour, and each mode's width (720 is not a whole number of words).
TEST_F(Raster, FloodFillCoversExactlyThePixelsConnectedToTheSeed) {
    struct Case {
        pc::Adapter adapter;
        int16_t mode;
        const uint8_t* mask;
        int16_t colour;
    };
    const Case cases[] = {
        {pc::Adapter::vga, pc::MODE_VGA_HI, solid, 4},
        {pc::Adapter::vga, pc::MODE_VGA_HI, checker, 4},
        {pc::Adapter::vga, pc::MODE_VGA_HI, solid, 2},   // the border's colour
        {pc::Adapter::hercules, pc::MODE_HERCULES, solid, 0},
        {pc::Adapter::hercules, pc::MODE_HERCULES, checker, 1},
        {pc::Adapter::other, pc::MODE_8514_HI, solid, 5},
    };
    // A fixed start value makes the walls, specks and seeds the same on each run, so a failure can
    // be repeated.
    uint32_t state = 12345;
    auto below = [&](int limit) {
        state = state * 1103515245u + 12345u;
        // The unsigned arithmetic wraps at 32 bits by design. The low eight bits are dropped
        // because in such a generator they repeat after short cycles.
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(limit));
    };
    for (const Case& c : cases) {
        use(c.adapter, c.mode);
        const pc::VideoConfig config = pc::video_config();
        const int16_t border = config.colours == 2 ? 1 : 2;
        const int w = config.width, h = config.height;
        pc::set_color(0);
        // Relies on the solid mask set by use(). The case's own mask is set only after the scene
        // is drawn, or the checker would leave old pixels standing here.
        pc::rectangle(true, 0, 0, static_cast<int16_t>(w), static_cast<int16_t>(h));
        for (int i = 0; i < 120; ++i) {
            pc::set_color(border);
            const int x = below(w), y = below(h);
            pc::move_to(static_cast<int16_t>(x), static_cast<int16_t>(y));
            if (i % 2) pc::line_to(static_cast<int16_t>(below(w)), static_cast<int16_t>(y));
            else pc::line_to(static_cast<int16_t>(x), static_cast<int16_t>(below(h)));
        }
        for (int i = 0; i < 4000; ++i) {
            pc::set_color(static_cast<int16_t>(i % 3 == 0 ? border : below(config.colours)));
            pc::set_pixel(static_cast<int16_t>(below(w)), static_cast<int16_t>(below(h)));
        }
        pc::set_fill_mask(c.mask);
        // The fills build on one another's results, so the expected picture is taken from the
        // screen anew each time. A seed on the border leaves it unchanged.
        for (int fill = 0; fill < 6; ++fill) {
            const int sx = below(w), sy = below(h);
            std::vector<uint8_t> expected = screen();
            const uint8_t edge = static_cast<uint8_t>(border);
            if (expected[static_cast<size_t>(sy * w + sx)] != edge) {
                // Kept apart from the picture so that the search sees the old colours throughout.
                // Painting at once would go wrong when filling in the border's colour, as new
                // pixels would act as walls.
                std::vector<bool> reached(expected.size(), false);
                std::deque<std::pair<int, int>> queue{{sx, sy}};
                reached[static_cast<size_t>(sy * w + sx)] = true;
                while (!queue.empty()) {
                    auto [x, y] = queue.front();
                    queue.pop_front();
                    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                    for (const auto& step : steps) {
                        const int nx = x + step[0], ny = y + step[1];
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const size_t at = static_cast<size_t>(ny * w + nx);
                        if (reached[at] || expected[at] == edge) continue;
                        // Marked when queued, not when taken out, so a pixel with several reached
                        // neighbours enters the queue once.
                        reached[at] = true;
                        queue.emplace_back(nx, ny);
                    }
                }
                for (size_t at = 0; at < expected.size(); ++at) {
                    const int x = static_cast<int>(at % w), y = static_cast<int>(at / w);
                    // The mask decides only what is painted; the search above has already passed
                    // through pixels whose bit is 0.
                    if (reached[at] && ((c.mask[y & 7] >> (7 - (x & 7))) & 1))
                        expected[at] = static_cast<uint8_t>(c.colour);
                }
            }
            pc::set_color(c.colour);
            pc::flood_fill(static_cast<int16_t>(sx), static_cast<int16_t>(sy), border);
            EXPECT_EQ(first_difference(screen(), expected), "")
                << pc::adapter_name(c.adapter) << " fill " << fill << " from " << sx << "," << sy;
        }
    }
}

// The open set is reused from fill to fill and told apart by a 16-bit fill
// number: a fill 65535 or 65536 fills after another on the same rows must
// not take those rows for already filled.
TEST_F(Raster, FloodFillsStayRightWhenTheFillNumberComesRound) {
    box(2, 10, 100, 600, 110);
    box(2, 10, 200, 600, 210);
    // Its interior is the single pixel 1,301, which keeps thousands of fills cheap and away from
    // the rows of the two large boxes.
    box(2, 0, 300, 2, 302);
    auto small_fills = [](int fills) {
        for (int i = 0; i < fills; ++i) {
            // Neither colour is the border's 2. Filling in 2 would make the pixel part of the
            // border, and later calls would have nothing to fill.
            pc::set_color(static_cast<int16_t>(i & 1 ? 5 : 6));
            pc::flood_fill(1, 301, 2);
        }
    };
    pc::set_color(4);
    pc::flood_fill(300, 105, 2);
    pc::flood_fill(300, 205, 2);
    // The large fills are numbers 1 and 2, and these are 3 to 65535. The next large fill is number
    // 65536, one more small one follows, and the last is 65538.
    small_fills(65533);
    pc::set_color(7);
    pc::flood_fill(300, 105, 2);   // 65535 fills after the first
    small_fills(1);
    pc::set_color(7);
    pc::flood_fill(300, 205, 2);   // 65536 fills after the second
    // The interior is columns 11 to 599 by nine rows. Rows wrongly taken for filled would still
    // show the 4 from the first round.
    EXPECT_EQ(count(7, 11, 101, 599, 109), 589 * 9);
    EXPECT_EQ(count(7, 11, 201, 599, 209), 589 * 9);
}

// A presenter shows a frame again only when its generation moved: every
// operation that can change the picture moves it, and reading does not.
TEST_F(Raster, EveryChangeOfThePictureMovesTheFrameGeneration) {
    struct Case {
        const char* name;
        void (*operation)();
        bool changes;
    };
    // Static, so that the lambda can use it without a capture; only lambdas without captures
    // convert to the plain function pointers in the table.
    static const uint8_t glyph[2] = {0x80, 0x40};
    // The cases run in order on one surface, each starting from what the one before left. For
    // text_cells it is the call that must move the generation, since a write through the returned
    // pointer goes past the raster's functions.
    const Case cases[] = {
        {"set_pixel", [] { pc::set_pixel(1, 1); }, true},
        {"plot", [] { pc::plot(2, 2, 3); }, true},
        {"line_to", [] { pc::line_to(20, 20); }, true},
        {"pattern_line", [] { pc::pattern_line(0, 5, 50, 5, 0xCCCC); }, true},
        {"rectangle", [] { pc::rectangle(true, 5, 5, 9, 9); }, true},
        {"ellipse", [] { pc::ellipse(30, 30, 40, 36); }, true},
        {"flood_fill", [] { pc::flood_fill(100, 100, 15); }, true},
        {"paint_bits", [] { pc::paint_bits(glyph, 1, 2, 2, 60, 60); }, true},
        {"write_cells", [] { pc::write_cells("ab"); }, true},
        {"clear_screen", [] { pc::clear_screen(); }, true},
        {"set_video_mode", [] { pc::set_video_mode(pc::MODE_VGA_HI); }, true},
        {"set_phosphor", [] { pc::set_phosphor(0xFFB000); }, true},
        {"text_cells", [] { pc::text_cells()[0].ch = 'x'; }, true},
        {"set_text_cursor", [] { pc::set_text_cursor(3, 4, true); }, true},
        {"set_color", [] { pc::set_color(4); }, false},
        {"move_to", [] { pc::move_to(7, 7); }, false},
        {"get_pixel", [] { pc::get_pixel(1, 1); }, false},
        {"video_config", [] { pc::video_config(); }, false},
        {"compose_frame", [] { pc::compose_frame(true); }, false},
        {"set_fill_mask", [] { pc::set_fill_mask(checker); }, false},
    };
    for (const Case& c : cases) {
        const uint64_t before = pc::frame_generation();
        c.operation();
        EXPECT_EQ(pc::frame_generation() != before, c.changes) << c.name;
    }
    const uint64_t before = pc::frame_generation();
    // The table left the cursor visible at this place and no later case moved it, so the call
    // changes nothing.
    pc::set_text_cursor(3, 4, true);
    EXPECT_EQ(pc::frame_generation(), before) << "the cursor where it was already";
}

TEST_F(Raster, TheCursorsCellIsWhereABlinkRedraws) {
    int16_t x = 0, y = 0, w = 0, h = 0;
    EXPECT_FALSE(pc::text_cursor_cell(x, y, w, h)) << "a graphics mode has no cursor";
    use(pc::Adapter::vga, pc::MODE_TEXT_COLOUR);
    pc::set_text_cursor(5, 2, true);
    ASSERT_TRUE(pc::text_cursor_cell(x, y, w, h));
    // The cursor takes column, then row, from 1: (5 - 1) * 8 = 32 and (2 - 1) * 16 = 16.
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({32, 16, 8, 16}));
    use(pc::Adapter::hercules, pc::MODE_TEXT_MONO);
    pc::set_text_cursor(80, 25, true);
    ASSERT_TRUE(pc::text_cursor_cell(x, y, w, h));
    // The last cell of the screen: 79 * 9 = 711 and 24 * 14 = 336, ending exactly at the mode's
    // 720 by 350 size.
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({711, 336, 9, 14}));
    pc::set_text_cursor(80, 25, false);
    EXPECT_FALSE(pc::text_cursor_cell(x, y, w, h)) << "hidden";
}

TEST_F(Raster, TextModeFramesRenderCellsWithTheirAttributes) {
    use(pc::Adapter::vga, pc::MODE_TEXT_COLOUR);
    pc::Cell* cells = pc::text_cells();
    // The attribute's low four bits are the text colour, 14, and the high ones the background, 1.
    // A blank shows only the background, and the full block beside it only the text colour.
    cells[0] = pc::Cell{' ', 0x1E};   // yellow on blue
    cells[1] = pc::Cell{0xDB, 0x1E};
    pc::set_text_cursor(5, 2, true);
    pc::Frame frame = pc::compose_frame(true);
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 400);
    EXPECT_EQ(frame.pixels[0], 1);
    EXPECT_EQ(frame.pixels[8 + 3 * 640], 14);
    EXPECT_EQ(frame.pixels[4 * 8 + 31 * 640], 7) << "cursor on the cell's last rows";
    frame = pc::compose_frame(false);
    EXPECT_EQ(frame.pixels[4 * 8 + 31 * 640], 0);
    EXPECT_EQ(pc::text_screen_lines()[0].substr(0, 1), " ");
}

}  // namespace
