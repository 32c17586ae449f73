/*
 * Draws the frame and the blank working area in several video modes and reads the pixels back.
 * Expected positions come from the same design-to-screen mapping as the drawing, so the checks
 * follow each mode's rounding. Expected colours are first reduced to what a two-colour mode can
 * show. The last test looks at the colour and fill mask left behind, not at pixels.
 */
#include "draw/screen_frame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "display/design_units.h"
#include "draw/draw_test_support.h"
#include "draw/primitives.h"
#include "platform/raster.h"

namespace {

using Screen = DrawSurface;

// The mask repeats every 8 pixels both ways, with its leftmost pixel in the high bit: x = 10 is
// column 2, so bit 5 of row y & 7.
bool checker_bit(int x, int y) { return (fill_masks[4][y & 7] >> (7 - (x & 7))) & 1; }

// With two colours, a value above 1 reads back as 1: light red 12 becomes 1, and black stays 0.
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
    const Case cases[] = {{6, false, false, 0}, {8, true, true, 0}, {16, true, false, 609}, {18, false, false, 0}};
    for (const Case& c : cases) {
        use_mode(c.mode);
        pc::set_color(1);
        pc::clear_screen();
        draw_screen_frame();
        clear_text_area();
        const pc::VideoConfig config = pc::video_config();
        const int16_t left = to_screen_x(19), right = to_screen_x(781);
        // These rows lie one pixel outside the cleared area. Border green can remain there only if
        // design y 571 or 19 maps to a different row from 570 or 20.
        const int16_t above = static_cast<int16_t>(to_screen_y(570) - 1);
        const int16_t below = static_cast<int16_t>(to_screen_y(20) + 1);
        for (int16_t x = left; x <= right; ++x) {
            EXPECT_EQ(pc::get_pixel(x, above), c.top_survives ? shown(2) : 0) << c.mode << " x " << x;
            uint8_t band = checker_bit(x, below) ? shown(12) : 0;
            // The bottom band is painted after the border, so green can show only where the mask
            // has a gap.
            EXPECT_EQ(pc::get_pixel(x, below), checker_bit(x, below) || !c.bottom_survives ? band : shown(2))
                << c.mode << " x " << x;
        }
        for (int16_t y = to_screen_y(570); y <= to_screen_y(20); ++y)
            for (int16_t x = to_screen_x(20); x <= to_screen_x(780); ++x)
                ASSERT_EQ(pc::get_pixel(x, y), shown(9)) << c.mode << " " << x << "," << y;
        // Counted for 16 colours only, because green cannot be told from other lit colours when
        // there are two.
        int green = 0;
        for (int16_t y = 0; y < config.height; ++y)
            for (int16_t x = 0; x < config.width; ++x) green += config.colours == 16 && pc::get_pixel(x, y) == 2;
        EXPECT_EQ(green, c.green_pixels) << c.mode;
    }
}

TEST_F(Screen, BandsAreCheckeredOverBlackAndTheTopBandStaysBlack) {
    for (int16_t mode : PAGE_MODES) {
        use_mode(mode);
        draw_screen_frame();
        const pc::VideoConfig config = pc::video_config();
        // Begins one row below design y 19, as that row may still hold the border line.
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
        // No band reaches above design y 570, so these rows keep the cleared 0.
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

    // Colour and mask both differ from what clear_text_area sets, so the checks show that the
    // colour is put back while the mask is replaced by the solid one.
    pc::set_color(14);
    pc::set_fill_mask(fill_masks[4]);
    clear_text_area();
    EXPECT_EQ(pc::get_color(), 14);
    pc::get_fill_mask(mask);
    EXPECT_TRUE(std::equal(mask, mask + 8, solid));
}

}  // namespace
