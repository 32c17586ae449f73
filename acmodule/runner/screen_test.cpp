/*
 * Checks the screen setup at the level of pixels: the mode chosen for an adapter, the mapping of
 * design units, and what the frame, the text area and the status line leave on the screen. The
 * fixture starts each test in mode 18, and tests that compare modes switch with use_mode before
 * they map or draw. Expected pixels come from the two helpers checker_bit and shown, which work
 * out the checkerboard pattern and the colour that a two-colour mode can hold.
 */
#include "runner/screen.h"

#include <gtest/gtest.h>

#include <string>

#include "draw/primitives.h"
#include "platform/raster.h"
#include "runner/runner_test_support.h"
#include "runner/state.h"

namespace {

using Screen = RunnerScreen;

// The order matters: the pixel columns of the mapping test are indexed in step with this array.
constexpr int16_t modes[] = {6, 8, 16, 18};

TEST_F(Screen, AdaptersChooseTheirDisplayModes) {
    struct Case {
        pc::Adapter adapter;
        int16_t mode;
    };
    // The last two adapters have no row in the mode table, so the search falls through to 0.
    const Case cases[] = {
        {pc::Adapter::vga, 18}, {pc::Adapter::ega, 16},   {pc::Adapter::cga, 6},  {pc::Adapter::mcga, 6},
        {pc::Adapter::hercules, 8}, {pc::Adapter::other, 0}, {pc::Adapter::none, 0},
    };
    for (const Case& c : cases) {
        pc::set_adapter(c.adapter);
        EXPECT_EQ(choose_display_mode(), c.mode) << pc::adapter_name(c.adapter);
    }
}

// The products are extended precision: a double product would round x 800
// up to column 639 in the 640-pixel modes.
TEST_F(Screen, DesignUnitsMapToThePixelsOfEachMode) {
    struct Case {
        bool is_x;
        int16_t design;
        int16_t pixel[4];   // modes 6, 8, 16, 18
    };
    // In mode 18, x 20 gives 20 x 639 / 800 = 15.975, cut to 15. Design y counts up from the
    // bottom, so y 20 gives 479 - 20 x 479 / 600 = 463.03, cut to 463, and y 600 gives row 0.
    const Case cases[] = {
        {true, 20, {15, 17, 15, 15}},     {true, 150, {119, 134, 119, 119}},
        {true, 780, {623, 701, 623, 623}}, {true, 800, {638, 719, 638, 638}},
        {false, 20, {192, 335, 337, 463}}, {false, 300, {99, 173, 174, 239}},
        {false, 570, {9, 17, 17, 23}},    {false, 600, {0, 0, 0, 0}},
    };
    for (int m = 0; m < 4; ++m) {
        use_mode(modes[m]);
        for (const Case& c : cases) {
            int16_t pixel = c.is_x ? to_screen_x(c.design) : to_screen_y(c.design);
            EXPECT_EQ(pixel, c.pixel[m]) << "mode " << modes[m] << (c.is_x ? " x " : " y ") << c.design;
        }
    }
}

TEST_F(Screen, NeighbouringDesignValuesShareAPixel) {
    struct Case {
        int16_t mode;
        bool rows_19_20_shared;
        bool rows_570_571_shared;
    };
    // In mode 8, y 19 gives 336.01 and y 20 gives 335.43, two different rows; in mode 18 they give
    // 463.83 and 463.03, both row 463. Whether the border has a row of its own depends on this.
    const Case cases[] = {{6, true, true}, {8, false, false}, {16, true, false}, {18, true, true}};
    for (const Case& c : cases) {
        use_mode(c.mode);
        EXPECT_EQ(to_screen_x(19), to_screen_x(20)) << c.mode;
        EXPECT_EQ(to_screen_x(780), to_screen_x(781)) << c.mode;
        EXPECT_EQ(to_screen_y(19) == to_screen_y(20), c.rows_19_20_shared) << c.mode;
        EXPECT_EQ(to_screen_y(570) == to_screen_y(571), c.rows_570_571_shared) << c.mode;
    }
}

// The mask repeats every 8 pixels from the screen's corner, one byte to a row, with the high bit
// leftmost: x 9 tests bit 6 of its row.
bool checker_bit(int x, int y) { return (fill_masks[4][y & 7] >> (7 - (x & 7))) & 1; }

// With two colours every colour above 1 reads back as 1, so 2, 9 and 12 cannot be told apart
// there; 0 stays 0.
uint8_t shown(int16_t colour) { return static_cast<uint8_t>(pc::video_config().colours == 2 && colour > 1 ? 1 : colour); }

// After the first page has cleared the frame area the green border is left
// only on rows of its own: top and bottom in mode 8, the top in mode 16.
TEST_F(Screen, TheBorderSurvivesTheFirstPageOnlyOnItsOwnRows) {
    struct Case {
        int16_t mode;
        bool top_survives;
        bool bottom_survives;
        int green_pixels;   // 16-colour modes: what is left of colour 2
    };
    // In mode 16 the border's top row runs from column 15 to 623, which makes the 609 pixels. Its
    // side columns share their pixels with the frame area in every mode, so clearing the area
    // removes them.
    const Case cases[] = {{6, false, false, 0}, {8, true, true, 0}, {16, true, false, 609}, {18, false, false, 0}};
    for (const Case& c : cases) {
        use_mode(c.mode);
        pc::set_color(1);
        pc::clear_screen();
        draw_screen_frame();
        clear_text_area();
        const pc::VideoConfig config = pc::video_config();
        const int16_t left = to_screen_x(19), right = to_screen_x(781);
        // One row outside the frame area on each side: the border's own row where it has one,
        // otherwise black above and the bottom band below.
        const int16_t above = static_cast<int16_t>(to_screen_y(570) - 1);
        const int16_t below = static_cast<int16_t>(to_screen_y(20) + 1);
        for (int16_t x = left; x <= right; ++x) {
            EXPECT_EQ(pc::get_pixel(x, above), c.top_survives ? shown(2) : 0) << c.mode << " x " << x;
            uint8_t band = checker_bit(x, below) ? shown(12) : 0;
            // The bottom band is drawn after the border but paints only the set bits of its mask,
            // so a surviving border shows through the gaps, and black shows there otherwise.
            EXPECT_EQ(pc::get_pixel(x, below), checker_bit(x, below) || !c.bottom_survives ? band : shown(2))
                << c.mode << " x " << x;
        }
        for (int16_t y = to_screen_y(570); y <= to_screen_y(20); ++y)
            for (int16_t x = to_screen_x(20); x <= to_screen_x(780); ++x)
                ASSERT_EQ(pc::get_pixel(x, y), shown(9)) << c.mode << " " << x << "," << y;
        int green = 0;
        // Green is counted only with 16 colours, as a two-colour mode has no pixel of value 2 to
        // find.
        for (int16_t y = 0; y < config.height; ++y)
            for (int16_t x = 0; x < config.width; ++x) green += config.colours == 16 && pc::get_pixel(x, y) == 2;
        EXPECT_EQ(green, c.green_pixels) << c.mode;
    }
}

TEST_F(Screen, BandsAreCheckeredOverBlackAndTheTopBandStaysBlack) {
    for (int16_t mode : modes) {
        use_mode(mode);
        draw_screen_frame();
        const pc::VideoConfig config = pc::video_config();
        // The row of y 19 is left out because it also carries the border, whose green would show
        // between the checks; the side columns below are left out for the same reason.
        for (int16_t y = to_screen_y(19) + 1; y < config.height; ++y)
            for (int16_t x = 0; x <= to_screen_x(800); ++x)
                ASSERT_EQ(pc::get_pixel(x, y), checker_bit(x, y) ? shown(12) : 0) << mode << " " << x << "," << y;
        // Left and right of the border columns, from the frame area's top row down.
        for (int16_t y = to_screen_y(570); y < config.height; ++y) {
            for (int16_t x = 0; x < to_screen_x(19); ++x)
                ASSERT_EQ(pc::get_pixel(x, y), checker_bit(x, y) ? shown(12) : 0) << mode << " left " << x << "," << y;
            for (int16_t x = static_cast<int16_t>(to_screen_x(781) + 1); x <= to_screen_x(800); ++x)
                ASSERT_EQ(pc::get_pixel(x, y), checker_bit(x, y) ? shown(12) : 0) << mode << " right " << x << "," << y;
        }
        // Nothing is drawn above the border's top row, so it keeps the black of the cleared
        // screen.
        for (int16_t y = 0; y < to_screen_y(571); ++y)
            for (int16_t x = 0; x < config.width; ++x) ASSERT_EQ(pc::get_pixel(x, y), 0) << mode << " top band";
        // x 800 maps below the last column, which the frame never reaches.
        for (int16_t y = 0; config.width == 640 && y < config.height; ++y)
            ASSERT_EQ(pc::get_pixel(639, y), 0) << mode << " row " << y;
    }
}

TEST_F(Screen, FrameAndTextAreaLeaveTheirColourAndTheSolidMask) {
    const uint8_t solid[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    uint8_t mask[8] = {};
    draw_screen_frame();
    EXPECT_EQ(pc::get_color(), 2);
    pc::get_fill_mask(mask);
    EXPECT_TRUE(std::equal(mask, mask + 8, solid));

    // Both differ from what clear_text_area draws with, colour 9 and the solid mask: the colour
    // must come back as it was, while the mask must stay solid and not return to the checkerboard.
    pc::set_color(14);
    pc::set_fill_mask(fill_masks[4]);
    clear_text_area();
    EXPECT_EQ(pc::get_color(), 14);
    pc::get_fill_mask(mask);
    EXPECT_TRUE(std::equal(mask, mask + 8, solid));
}

TEST_F(Screen, StatusLineClearStopsBeforeColumnSixty) {
    pc::set_text_position(1, 1);
    pc::write_cells(std::string(79, 'X'));
    clear_status_line();
    EXPECT_EQ(traced("cells").back(), "cells 1 1 " + pc::quoted(std::string(59, ' ')));
    const pc::VideoConfig config = pc::video_config();
    // Counts the pixels that are not black in one character cell of the top row. Columns count
    // from 1, so column 60 begins 59 cell widths from the left.
    auto lit_in_column = [&](int column) {
        int lit = 0;
        for (int16_t y = 0; y < config.cell_height; ++y)
            for (int16_t x = 0; x < config.cell_width; ++x)
                lit += pc::get_pixel(static_cast<int16_t>((column - 1) * config.cell_width + x), y) != 0;
        return lit;
    };
    EXPECT_EQ(lit_in_column(1), 0);
    EXPECT_EQ(lit_in_column(59), 0);
    EXPECT_GT(lit_in_column(60), 0);
    EXPECT_GT(lit_in_column(79), 0);
}

}  // namespace
