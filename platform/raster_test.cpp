#include "raster.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

constexpr uint8_t solid[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr uint8_t checker[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

class Raster : public ::testing::Test {
protected:
    void SetUp() override { use(pc::Adapter::vga, pc::MODE_VGA_HI); }
    void use(pc::Adapter adapter, int16_t mode) {
        pc::set_adapter(adapter);
        ASSERT_TRUE(pc::set_video_mode(mode));
        pc::set_fill_mask(solid);
    }
    static int count(uint8_t colour, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += pc::get_pixel(x, y) == colour;
        return n;
    }
    static void box(int16_t colour, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
        pc::set_color(colour);
        pc::rectangle(false, x0, y0, x1, y1);
    }
};

TEST_F(Raster, ModesHaveTheirPixelSizesAndAdaptersRefuseOthers) {
    struct Case {
        pc::Adapter adapter;
        int16_t mode;
        bool accepted;
        int16_t width, height, colours;
    };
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
    ASSERT_TRUE(pc::set_video_mode(pc::MODE_RESTORE));
    EXPECT_EQ(pc::video_config().mode, pc::MODE_TEXT_MONO);
}

TEST_F(Raster, ColoursAboveTheHighestAreClampedInTwoColourModes) {
    for (int16_t mode : {6, 8}) {
        use(mode == 8 ? pc::Adapter::hercules : pc::Adapter::cga, mode);
        pc::set_color(12);
        EXPECT_EQ(pc::get_color(), 1);
        pc::set_pixel(10, 10);
        EXPECT_EQ(pc::get_pixel(10, 10), 1);
        pc::set_color(0);
        EXPECT_EQ(pc::get_color(), 0);
    }
    use(pc::Adapter::vga, 18);
    pc::set_color(12);
    EXPECT_EQ(pc::get_color(), 12);
    pc::set_color(40);
    EXPECT_EQ(pc::get_color(), 15);
}

TEST_F(Raster, LinesIncludeBothEndPoints) {
    const int lines[][4] = {{10, 10, 30, 17}, {30, 17, 10, 10}, {5, 40, 5, 40}, {50, 60, 50, 20},
                            {0, 100, 639, 100}, {200, 0, 190, 479}};
    for (const auto& l : lines) {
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
        int length = std::max(std::abs(l[2] - l[0]), std::abs(l[3] - l[1])) + 1;
        EXPECT_EQ(count(4, 0, 0, 639, 479), length) << "one pixel per step of the longer axis";
    }
}

TEST_F(Raster, FilledRectangleCoversItsOutline) {
    box(2, 100, 50, 200, 120);
    pc::set_color(9);
    pc::rectangle(true, 200, 120, 100, 50);   // corners in the other order
    EXPECT_EQ(count(2, 0, 0, 639, 479), 0);
    EXPECT_EQ(count(9, 100, 50, 200, 120), 101 * 71);
    EXPECT_EQ(count(9, 0, 0, 639, 479), 101 * 71);
}

TEST_F(Raster, FillMaskIsAnchoredToScreenPixels) {
    pc::set_fill_mask(checker);
    pc::set_color(12);
    pc::rectangle(true, 3, 5, 20, 12);
    for (int y = 5; y <= 12; ++y) {
        for (int x = 3; x <= 20; ++x) {
            bool bit = (checker[y & 7] >> (7 - (x & 7))) & 1;
            EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)), bit ? 12 : 0)
                << x << "," << y;
        }
    }
}

TEST_F(Raster, EllipseIsSymmetricAndInsideItsBoxForEitherCornerOrder) {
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
        ASSERT_FALSE(points.empty());
        for (auto [x, y] : points) {
            EXPECT_TRUE(x >= left && x <= right && y >= top && y <= bottom) << x << "," << y;
            EXPECT_TRUE(points.count({left + right - x, y})) << "mirror in x of " << x << "," << y;
            EXPECT_TRUE(points.count({x, top + bottom - y})) << "mirror in y of " << x << "," << y;
        }
        // It touches all four sides of its box.
        EXPECT_TRUE(points.count({left, (top + bottom) / 2}) || points.count({left, (top + bottom + 1) / 2}));
        EXPECT_TRUE(points.count({(left + right) / 2, top}) || points.count({(left + right + 1) / 2, top}));
    }
}

TEST_F(Raster, FloodFillStaysInsideAClosedShape) {
    box(2, 100, 100, 150, 140);
    pc::set_color(4);
    pc::flood_fill(120, 120, 2);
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
    EXPECT_EQ(count(4, 0, 0, 639, 479), 640 * 480 - (2 * 51 + 2 * 39 - 1));
}

TEST_F(Raster, FloodFillWithZeroBitsLeavesThosePixelsAndStillCoversTheShape) {
    box(2, 10, 10, 40, 30);
    pc::set_color(7);
    pc::set_pixel(20, 20);   // an island of another colour inside
    pc::set_fill_mask(checker);
    pc::set_color(5);
    pc::flood_fill(12, 12, 2);
    for (int y = 11; y <= 29; ++y) {
        for (int x = 11; x <= 39; ++x) {
            if (x == 20 && y == 20) continue;
            bool bit = (checker[y & 7] >> (7 - (x & 7))) & 1;
            EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)), bit ? 5 : 0);
        }
    }
    EXPECT_EQ(pc::get_pixel(20, 20), (checker[20 & 7] >> (7 - (20 & 7))) & 1 ? 5 : 7);
    EXPECT_EQ(count(5, 0, 0, 639, 479), count(5, 11, 11, 39, 29));
}

TEST_F(Raster, FloodFillDoesNothingOnTheBorderOrOffScreen) {
    box(2, 10, 10, 40, 30);
    pc::set_color(4);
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
    EXPECT_EQ(count(1, 0, 0, 639, 199), 2 * 31 + 2 * 19 + count(1, 11, 11, 39, 29));
    EXPECT_EQ(pc::get_pixel(0, 0), 0);
}

TEST_F(Raster, DrawingClipsToTheScreen) {
    pc::set_color(3);
    pc::move_to(-50, -50);
    pc::line_to(700, 530);
    pc::rectangle(true, 630, 470, 700, 520);
    pc::ellipse(600, 440, 700, 520);
    EXPECT_EQ(pc::get_pixel(639, 479), 3);
    EXPECT_EQ(count(3, 630, 470, 639, 479), 100);

    // Wholly off one side: nothing at all, solid or patterned.
    pc::clear_screen();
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
    pc::set_text_position(1, 1);
    pc::write_cells("  ");   // two blanks: black cells
    EXPECT_EQ(count(0, 0, 0, 15, 15), 256);
    EXPECT_EQ(pc::get_pixel(16, 0), 4);
    pc::set_text_position(1, 3);
    pc::write_cells("H");
    EXPECT_GT(count(15, 16, 0, 23, 15), 0);
    EXPECT_EQ(count(15, 16, 0, 23, 15) + count(0, 16, 0, 23, 15), 128) << "only white on black";
}

TEST_F(Raster, HerculesCellsAreNinePixelsWideWithABlankNinthColumn) {
    use(pc::Adapter::hercules, 8);
    pc::set_color(1);
    pc::rectangle(true, 0, 0, 719, 13);
    pc::set_text_position(1, 1);
    pc::write_cells(std::string(3, '\xDB'));   // full blocks
    for (int cell = 0; cell < 3; ++cell) {
        EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(cell * 9 + 8), 5), 0) << "ninth column blank";
        EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(cell * 9 + 3), 5), 1);
    }
    EXPECT_EQ(pc::get_pixel(27, 5), 1) << "the fourth cell is untouched";
}

TEST_F(Raster, TextModeFramesRenderCellsWithTheirAttributes) {
    use(pc::Adapter::vga, pc::MODE_TEXT_COLOUR);
    pc::Cell* cells = pc::text_cells();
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
