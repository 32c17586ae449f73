#include "lessons/show_page.h"

#include <vector>

#include "draw/panels.h"
#include "lessons/page_table.h"
#include "lessons/page_test_support.h"

namespace {

class ShowPage : public PageScreen {
protected:
    // Shows a page as the page loop does and returns the drawing calls made.
    std::vector<DrawCall> show(int16_t page) {
        const PageRow* row = find_page_row(page);
        EXPECT_NE(row, nullptr);
        std::vector<DrawCall> calls;
        current_page = page;
        record_draw_calls(&calls);
        if (row) show_page(*row);
        record_draw_calls(nullptr);
        return calls;
    }

    static std::vector<DrawCall> drawn_by(const std::vector<PictureCall>& pictures) {
        std::vector<DrawCall> calls;
        record_draw_calls(&calls);
        for (const PictureCall& call : pictures) call.routine(call.dx, call.dy);
        record_draw_calls(nullptr);
        return calls;
    }
};

struct VariantCase {
    int16_t page;
    int16_t mode;
    std::vector<PictureCall> pictures;
};

TEST_F(ShowPage, DrawsThePicturesOfItsModeInOrderWithTheirOffsets) {
    const VariantCase cases[] = {
        {44, 6, {{pic_capacitor_uses_low, 0, 0}}},
        {44, 8, {{pic_capacitor_uses, 0, 0}}},
        {50, 8, {{pic_capacitor_symbol_low, 0, 0}}},
        {50, 16, {{pic_capacitor_symbol, 0, 0}}},
        {60, 6, {{pic_impedance_symbol, 0, 0}, {pic_capacitor_formula_low, 0, 0}}},
        {60, 18, {{pic_impedance_symbol, 0, 0}, {pic_capacitor_formula, 0, 0}}},
        {560, 6, {{pic_response_test_low, 0, -20}}},
        {560, 8, {{pic_response_test, 0, 0}}},
        {160, 18, {{pic_rc_at_100hz, -30, 0}}},
    };
    for (const VariantCase& c : cases) {
        use_start_screen(c.mode);
        const std::vector<DrawCall> shown = show(c.page);
        use_start_screen(c.mode);
        EXPECT_EQ(shown, drawn_by(c.pictures)) << "page " << c.page << " in mode " << c.mode;
    }
}

TEST_F(ShowPage, LeavesTheSuccessorInCurrentPage) {
    show(250);
    EXPECT_EQ(current_page, 270);
    show(760);
    EXPECT_EQ(current_page, PAGE_COMPLETED);
    show(10040);
    EXPECT_EQ(current_page, 20);
}

TEST_F(ShowPage, FontResetBringsBackClassFourAndOtherPagesKeepTheirClass) {
    const int16_t class_4 = pc::font_height();
    select_font(2);
    const int16_t class_2 = pc::font_height();
    ASSERT_NE(class_2, class_4) << "the size classes need their font files";
    show(94);   // no picture, but a font reset
    EXPECT_EQ(pc::font_height(), class_4);
    select_font(2);
    show(20);   // neither
    EXPECT_EQ(pc::font_height(), class_2);
}

TEST_F(ShowPage, RedrawsTheScreenFrameOnlyOnTheFirstPage) {
    // A spot in the left band, which only the screen frame paints.
    const int16_t x = to_screen_x(5);
    const int16_t y = to_screen_y(300);
    const struct {
        int16_t page;
        bool redrawn;
    } cases[] = {{10, true}, {20, false}, {30, false}};
    for (const auto& c : cases) {
        pc::plot(x, y, 5);
        pc::plot(static_cast<int16_t>(x + 1), y, 5);
        show(c.page);
        const bool untouched = pc::get_pixel(x, y) == 5 && pc::get_pixel(x + 1, y) == 5;
        EXPECT_EQ(untouched, !c.redrawn) << "page " << c.page;
    }
}

TEST_F(ShowPage, PanelIsOneSpacingTallerThanItsLines) {
    // Page 20: five lines from top y 400; the panel routines count six.
    show(20);
    const int16_t spacing = line_spacing();
    const int16_t bottom = static_cast<int16_t>(400 - 6 * spacing - 10);
    const int16_t column = to_screen_x(133);   // inside the panel, left of the text
    int16_t lowest = -1;
    for (int16_t y = 0; y < 480; ++y)
        if (pc::get_pixel(column, y) == 1) lowest = y;
    EXPECT_EQ(lowest, to_screen_y(bottom));
    EXPECT_EQ(pc::get_pixel(column, to_screen_y(410)), 1);         // panel top
    EXPECT_EQ(pc::get_pixel(column, to_screen_y(410) - 1), 9);     // frame area above it
}

}  // namespace
