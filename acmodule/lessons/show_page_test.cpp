#include "lessons/show_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "draw/panels.h"
#include "lessons/lesson_text.h"
#include "lessons/page_table.h"
#include "lessons/page_test_support.h"
#include "pictures/catalogue.h"

namespace {

class ShowPage : public PageScreen {
protected:
    // Shows a row's page as the page loop does and returns the drawing calls made.
    static std::vector<DrawCall> show(const PageRow& row) {
        std::vector<DrawCall> calls;
        current_page = row.page;
        record_draw_calls(&calls);
        show_page(row);
        record_draw_calls(nullptr);
        return calls;
    }

    static std::vector<DrawCall> drawn_by(const std::vector<PictureCall>& pictures) {
        std::vector<DrawCall> calls;
        record_draw_calls(&calls);
        for (const PictureCall& call : pictures) draw_picture(call);
        record_draw_calls(nullptr);
        return calls;
    }

    static std::vector<const PageRow*> lesson_rows() {
        std::vector<const PageRow*> rows;
        for (const PageRow& row : page_table)
            if (row.kind == PageKind::lesson) rows.push_back(&row);
        return rows;
    }
};

// The text panel draws no recorded call, so a page's recording is its
// pictures for the mode, in the row's order and with its offsets.
TEST_F(ShowPage, DrawsThePicturesOfItsModeInOrderWithTheirOffsets) {
    for (int16_t mode : PAGE_MODES) {
        for (const PageRow* row : lesson_rows()) {
            SCOPED_TRACE("page " + std::to_string(row->page) + " in mode " + std::to_string(mode));
            use_start_screen(mode);
            const std::vector<DrawCall> shown = show(*row);
            use_start_screen(mode);
            EXPECT_EQ(shown, drawn_by(pictures_drawn(*row, mode)));
        }
    }
}

TEST_F(ShowPage, LeavesTheSuccessorInCurrentPage) {
    for (const PageRow* row : lesson_rows()) {
        show(*row);
        EXPECT_EQ(current_page, row->next) << row->page;
    }
}

// The table's first lesson row made into a page without pictures, with or
// without the font reset.
PageRow without_pictures(bool font_reset) {
    const PageRow* first = nullptr;
    for (const PageRow& row : page_table)
        if (!first && row.kind == PageKind::lesson) first = &row;
    PageRow row = *first;
    row.pictures = {};
    row.font_reset = font_reset;
    row.frame_redraw = false;
    return row;
}

// Each of a row's four lists of pictures is drawn on the screen it is
// named for, told apart by its size: the CGA list on 640 x 200, the
// Hercules list on 720 x 348, the EGA list on 640 x 350 and the VGA list on
// 640 x 480, each list alone.
TEST_F(ShowPage, EachListOfPicturesIsDrawnOnTheScreenItIsFor) {
    PageRow row = without_pictures(false);
    const PictureCall markers[4] = {
        {pic_capacitor_uses, 1, 2}, {pic_capacitor_uses, 3, 4}, {pic_capacitor_uses, 5, 6}, {pic_capacitor_uses, 7, 8}};
    row.pictures.cga.calls[0] = markers[0];
    row.pictures.hercules.calls[0] = markers[1];
    row.pictures.ega.calls[0] = markers[2];
    row.pictures.vga.calls[0] = markers[3];
    struct Screen {
        int16_t width, height;
        int list;   // in markers
    };
    constexpr Screen screens[] = {{640, 200, 0}, {720, 348, 1}, {640, 350, 2}, {640, 480, 3}};
    std::vector<int> lists_drawn;
    for (int16_t mode : PAGE_MODES) {
        use_start_screen(mode);
        const pc::VideoConfig config = pc::video_config();
        const std::vector<DrawCall> shown = show(row);
        int expected = -1;
        for (const Screen& screen : screens)
            if (screen.width == config.width && screen.height == config.height) expected = screen.list;
        ASSERT_GE(expected, 0) << config.width << " x " << config.height;
        use_start_screen(mode);
        EXPECT_EQ(shown, drawn_by({markers[expected]})) << config.width << " x " << config.height;
        lists_drawn.push_back(expected);
    }
    std::sort(lists_drawn.begin(), lists_drawn.end());
    EXPECT_EQ(lists_drawn, (std::vector<int>{0, 1, 2, 3})) << "every list is drawn on one screen";
}

TEST_F(ShowPage, FontResetBringsBackClassFourAndOtherPagesKeepTheirClass) {
    const int16_t class_4 = pc::font_height();
    select_font(2);
    const int16_t class_2 = pc::font_height();
    ASSERT_NE(class_2, class_4) << "the size classes need their font files";
    show(without_pictures(true));
    EXPECT_EQ(pc::font_height(), class_4);
    select_font(2);
    show(without_pictures(false));
    EXPECT_EQ(pc::font_height(), class_2);
}

TEST_F(ShowPage, RedrawsTheScreenFrameOnlyWhereItsRowSays) {
    // A spot in the left band, which only the screen frame paints.
    const int16_t x = to_screen_x(5);
    const int16_t y = to_screen_y(300);
    for (const PageRow* row : lesson_rows()) {
        pc::plot(x, y, 5);
        pc::plot(static_cast<int16_t>(x + 1), y, 5);
        show(*row);
        const bool untouched = pc::get_pixel(x, y) == 5 && pc::get_pixel(x + 1, y) == 5;
        EXPECT_EQ(untouched, !row->frame_redraw) << "page " << row->page;
    }
}

TEST_F(ShowPage, PanelIsOneSpacingTallerThanItsLines) {
    const PageRow row = without_pictures(false);
    const PageText* text = find_page_text(row.page);
    ASSERT_NE(text, nullptr);
    show(row);
    // n lines from top y; the panel routines count n + 1.
    const int16_t spacing = line_spacing();
    const int16_t bottom = static_cast<int16_t>(row.top_y - (lines_in(text->lines) + 1) * spacing - 10);
    const int16_t column = to_screen_x(static_cast<int16_t>(row.panel_x - 7));   // inside the panel, left of the text
    int16_t lowest = -1;
    for (int16_t y = 0; y < 480; ++y)
        if (pc::get_pixel(column, y) == 1) lowest = y;
    EXPECT_EQ(lowest, to_screen_y(bottom));
    const int16_t panel_top = to_screen_y(static_cast<int16_t>(row.top_y + 10));
    EXPECT_EQ(pc::get_pixel(column, panel_top), 1);
    EXPECT_EQ(pc::get_pixel(column, static_cast<int16_t>(panel_top - 1)), 9);   // frame area above it
}

}  // namespace
