/*
 * Checks which mode each adapter gets and which pixel a design coordinate falls on in the four
 * page modes. The expected pixels depend on truncation, so they shift if the mapping is rounded or
 * its precision changes. Each mapping check calls use_mode first, because the scale factors are
 * globals that init_scaling takes from the mode being set.
 */
#include "display/design_units.h"

#include <gtest/gtest.h>

#include "display/display_mode.h"
#include "display/display_test_support.h"

namespace {

using DesignUnits = DisplayTest;

TEST_F(DesignUnits, AdaptersChooseTheirDisplayModes) {
    struct Case {
        pc::Adapter adapter;
        int16_t mode;
    };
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
TEST_F(DesignUnits, DesignUnitsMapToThePixelsOfEachMode) {
    struct Case {
        bool is_x;
        int16_t design;
        int16_t pixel[4];   // in PAGE_MODES: CGA, Hercules, EGA, VGA
    };
    // In CGA, y 20 gives 199 - 20 x 199 / 600 = 192.4, hence row 192: the subtraction comes before
    // the truncation.
    const Case cases[] = {
        {true, 20, {15, 17, 15, 15}},     {true, 150, {119, 134, 119, 119}},
        {true, 780, {623, 701, 623, 623}}, {true, 800, {638, 719, 638, 638}},
        {false, 20, {192, 335, 337, 463}}, {false, 300, {99, 173, 174, 239}},
        {false, 570, {9, 17, 17, 23}},    {false, 600, {0, 0, 0, 0}},
    };
    for (int m = 0; m < 4; ++m) {
        use_mode(PAGE_MODES[m]);
        for (const Case& c : cases) {
            int16_t pixel = c.is_x ? to_screen_x(c.design) : to_screen_y(c.design);
            EXPECT_EQ(pixel, c.pixel[m]) << "mode " << PAGE_MODES[m] << (c.is_x ? " x " : " y ") << c.design;
        }
    }
}

TEST_F(DesignUnits, NeighbouringDesignValuesShareAPixel) {
    struct Case {
        int16_t mode;
        bool rows_19_20_shared;
        bool rows_570_571_shared;
    };
    // In EGA, y 570 and 571 give 17.45 and 16.87, so they part; 19 and 20 give 337.9 and 337.4 and
    // share row 337.
    const Case cases[] = {{MODE_CGA, true, true}, {MODE_HERCULES, false, false}, {MODE_EGA, true, false}, {MODE_VGA, true, true}};
    for (const Case& c : cases) {
        use_mode(c.mode);
        EXPECT_EQ(to_screen_x(19), to_screen_x(20)) << c.mode;
        EXPECT_EQ(to_screen_x(780), to_screen_x(781)) << c.mode;
        EXPECT_EQ(to_screen_y(19) == to_screen_y(20), c.rows_19_20_shared) << c.mode;
        EXPECT_EQ(to_screen_y(570) == to_screen_y(571), c.rows_570_571_shared) << c.mode;
    }
}

}  // namespace
