/*
 * Checks how a block of lines becomes a panel: the line spacing, the rectangle, the pixels and
 * text calls that result, and the joining of lines into paragraphs. A drawing test sets up a page,
 * gives the text position to measure_text_block, which overwrites it with the panel's corner, then
 * calls draw_text_frame before draw_text_lines, since the frame would paint over text already
 * there. Measuring and drawing both read the current font, so it has to be selected first and stay
 * the same between them. The panel routines take a count one above the number of lines, while
 * panel_paragraphs takes the number itself.
 */
#include "draw/panels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/colours.h"
#include "display/design_units.h"
#include "display/font_select.h"
#include "draw/screen_frame.h"
#include "platform/fonts.h"
#include "platform/raster.h"
#include "draw/draw_test_support.h"

namespace {

// Adds a page set-up to the drawing fixture. The page's cleared area is the background the tests
// read around a panel: 9 in the sixteen-colour modes, 1 in the two-colour ones.
class Panels : public DrawSurface {
protected:
    // The page set-up before a panel: the lesson text's size class, frame, cleared area.
    void page_in_mode(int16_t mode, int16_t size_class = LESSON_SIZE_CLASS) {
        // The mode comes first because the height of a size class depends on it: class 4 is 16
        // pixels high in mode 18 but 12 in mode 6.
        use_mode(mode);
        select_font(size_class);
        pc::set_color(1);
        draw_screen_frame();
        clear_text_area();
    }

    // Takes design units and hides the base fixture's at(Pixel), so tests here that work in pixels
    // call pc::get_pixel directly.
    static uint8_t at(int16_t x, int16_t y) { return pc::get_pixel(to_screen_x(x), to_screen_y(y)); }
};

// Passed with a count of 6. The empty last line adds no width but still takes one spacing and one
// text call.
const char* const five_lines[] = {
    "A capacitor passes alternating current",
    "and blocks direct current.",
    "Its reactance falls as the frequency",
    "rises: Xc = 1 / (2 pi f C).",
    "",
};

TEST_F(Panels, LineSpacingFollowsTheFontAndTheMode) {
    struct Case {
        int16_t mode;
        int16_t size_class;
        int16_t height;
        int16_t spacing;
    };
    // The half height is an integer division and the stretched result is truncated: 15 pixels in
    // mode 16 give 15 + 7 = 22, then 22 * 1.4 = 30.8, so 30; 12 pixels in mode 6 give 18 * 1.8 =
    // 32.4, so 32. Mode 18 is not stretched: 16 + 8 = 24.
    const Case cases[] = {
        {18, 4, 16, 24}, {16, 4, 15, 30}, {8, 4, 15, 30}, {6, 4, 12, 32},
        {18, 6, 26, 39}, {16, 1, 10, 21}, {6, 1, 10, 27}, {16, 6, 20, 42},
    };
    for (const Case& c : cases) {
        use_mode(c.mode);
        select_font(c.size_class);
        // Checked first, so that a different font is not mistaken for a wrong spacing rule.
        ASSERT_EQ(pc::font_height(), c.height) << c.mode << " class " << c.size_class;
        EXPECT_EQ(line_spacing(), c.spacing) << c.mode << " class " << c.size_class;
    }
}

// With a spacing of 24 the text position (140, 400) gives the corner (130, 410) and the bottom 400
// - 6 * 24 - 10 = 246.
TEST_F(Panels, FiveLinesInModeEighteenMakeTheWorkedPanel) {
    page_in_mode(18);
    int16_t x = 140, y = 400, right = 0, bottom = 0;
    measure_text_block(five_lines, 6, x, y, right, bottom);
    EXPECT_EQ(x, 130);
    EXPECT_EQ(y, 410);
    EXPECT_EQ(bottom, 246);

    // The comparison below wants exactly the five texts drawn after this call.
    traced("text");
    pc::set_color(WHITE);
    draw_text_frame(x, y, right, bottom);
    draw_text_lines(five_lines, 6, x, y);
    EXPECT_EQ(pc::get_color(), 15);
    // The first line hangs 20 units below the panel's top, 410 - 20 = 390, and the others follow
    // 24 apart. Their x is 130 + 7 = 137, three units left of the position given to the measuring.
    const int16_t tops[] = {390, 366, 342, 318, 294};
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i)
        expected.push_back("text " + std::to_string(to_screen_x(137)) + " " + std::to_string(to_screen_y(tops[i])) +
                           " " + pc::quoted(five_lines[i]));
    EXPECT_EQ(traced("text"), expected);

    // Shadow (120, 400)-(right - 10, 236) shows left of and below the panel.
    EXPECT_EQ(at(122, 398), 0);
    EXPECT_EQ(at(122, 238), 0);
    // Both points lie below the panel's bottom of 246. The shadow ends at right - 10, so right -
    // 12 is still black and right - 5 already shows the page.
    EXPECT_EQ(at(static_cast<int16_t>(right - 12), 238), 0);
    EXPECT_EQ(at(static_cast<int16_t>(right - 5), 238), 9);
    EXPECT_EQ(at(122, 405), 9);
    EXPECT_EQ(at(132, 408), 1);
    EXPECT_EQ(at(static_cast<int16_t>(right - 2), 248), 1);
    // White text on the blue panel, and no outline in sixteen colours.
    int white = 0;
    for (int16_t py = to_screen_y(390); py < to_screen_y(390) + 16; ++py)
        for (int16_t px = to_screen_x(137); px < to_screen_x(right); ++px) white += pc::get_pixel(px, py) == WHITE;
    EXPECT_GT(white, 0);
    EXPECT_EQ(pc::get_pixel(to_screen_x(200), static_cast<int16_t>(to_screen_y(410) - 1)), 9);
}

// A panel is as wide as its widest line: on every screen, and for short
// and long lines, the line's ink ends inside the panel with 12 to 20 design
// units of panel to its right (13 beyond the pen, less the last letter's
// own blank).
TEST_F(Panels, APanelEndsAMarginRightOfItsWidestLine) {
    for (int16_t mode : PAGE_MODES) {
        page_in_mode(mode);
        const int width = pc::video_config().width;
        const uint8_t ink = two_colour_mode() ? BLACK : WHITE;
        for (int n = 1; n <= 36; n += 5) {
            // Mixes wide and narrow letters with a wide or narrow last one: 1 gives "m.", 6 gives
            // six i's and "W", 21 gives 21 m's and "W". Each is wider than the block's second
            // line, so it sets the panel's width.
            const std::string line = std::string(static_cast<size_t>(n), n % 2 ? 'm' : 'i') + (n % 3 ? "." : "W");
            const char* const block[] = {line.c_str(), "i"};
            int16_t x = 140, y = 400, right = 0, bottom = 0;
            measure_text_block(block, 3, x, y, right, bottom);
            // Removes the previous panel: where that was wider, its remains right of the new one
            // would carry on the blue run and move the edge found below.
            clear_text_area();
            pc::set_color(WHITE);
            draw_text_frame(x, y, right, bottom);
            draw_text_lines(block, 3, x, y);
            // Where the panel ends, along its top margin, and the first line's
            // rightmost ink inside it.
            int last_ink = -1, edge = -1;
            // This row is 5 units below the panel's top and the text starts 20 below it, so no ink
            // can end the scan early. It stops at the page's 9, or at the black outline in the
            // two-colour modes.
            const auto margin_row = static_cast<int16_t>(to_screen_y(static_cast<int16_t>(y - 5)));
            for (int px = to_screen_x(140); px < width && edge < 0; ++px)
                if (pc::get_pixel(static_cast<int16_t>(px), margin_row) != 1) edge = px;
            const int top = to_screen_y(390);
            for (int py = top; py < top + pc::font_height(); ++py)
                for (int px = to_screen_x(140); px < edge; ++px)
                    if (pc::get_pixel(static_cast<int16_t>(px), static_cast<int16_t>(py)) == ink)
                        last_ink = std::max(last_ink, px);
            SCOPED_TRACE("mode " + std::to_string(mode) + ", \"" + line + "\"");
            // Also fails when no edge was found: edge is then still -1 and the ink loop never
            // runs.
            ASSERT_GT(last_ink, 0);
            // At 640 columns a pixel is 1.25 units, so the limits allow 10 to 16 pixels.
            const double margin = (edge - last_ink) * 800.0 / width;
            EXPECT_GE(margin, 12);
            EXPECT_LE(margin, 20);
        }
    }
}

TEST_F(Panels, TwoColourPanelsHaveABlackOutlineAndBlackText) {
    for (int16_t mode : {MODE_CGA, MODE_HERCULES}) {
        page_in_mode(mode);
        int16_t x = 140, y = 400, right = 0, bottom = 0;
        measure_text_block(five_lines, 6, x, y, right, bottom);
        pc::set_color(WHITE);
        draw_text_frame(x, y, right, bottom);
        draw_text_lines(five_lines, 6, x, y);
        EXPECT_EQ(pc::get_color(), 1) << mode;   // 15 clamped, and kept
        // The outline is one pixel outside the converted corners, whatever the mode's scale, so
        // these are moved in pixels and not in design units.
        const int16_t left_px = static_cast<int16_t>(to_screen_x(x) - 1);
        const int16_t right_px = static_cast<int16_t>(to_screen_x(right) + 1);
        const int16_t top_px = static_cast<int16_t>(to_screen_y(y) - 1);
        const int16_t bottom_px = static_cast<int16_t>(to_screen_y(bottom) + 1);
        for (int16_t px = left_px; px <= right_px; ++px) {
            EXPECT_EQ(pc::get_pixel(px, top_px), 0) << mode << " top " << px;
            EXPECT_EQ(pc::get_pixel(px, static_cast<int16_t>(top_px - 1)), 1) << mode << " above " << px;
        }
        // The shadow stops 10 units short of the panel's right side, so black in this column can
        // only be the outline.
        for (int16_t py = top_px; py <= bottom_px; ++py)
            EXPECT_EQ(pc::get_pixel(right_px, py), 0) << mode << " right " << py;
        // The columns end before the outline, so the black counted here is ink.
        int black_in_first_line = 0;
        for (int16_t py = to_screen_y(390); py < to_screen_y(390) + pc::font_height(); ++py)
            for (int16_t px = to_screen_x(137); px < to_screen_x(right); ++px)
                black_in_first_line += pc::get_pixel(px, py) == 0;
        EXPECT_GT(black_in_first_line, 0) << mode;
        EXPECT_EQ(at(static_cast<int16_t>(right - 2), static_cast<int16_t>(bottom + 2)), 1) << mode;
    }
}

TEST_F(Panels, ThePanelIsOneSpacingTallerThanItsLines) {
    page_in_mode(18);
    const int16_t s = line_spacing();
    // The height is count * spacing plus margins of 10 above and below: 6 * 24 + 20 = 164 for five
    // lines. With no lines the count is 1, no text is measured, and only the two side margins
    // remain as width.
    for (int16_t lines = 0; lines <= 5; ++lines) {
        int16_t x = 140, y = 400, right = 0, bottom = 0;
        measure_text_block(five_lines, static_cast<int16_t>(lines + 1), x, y, right, bottom);
        EXPECT_EQ(y - bottom, (lines + 1) * s + 20) << lines << " lines";
        if (lines == 0) {
            EXPECT_EQ(right - x, 20) << "an empty block has no width";
        }
    }
}

TEST_F(Panels, WideLinesReachPastTheFrameUnwrapped) {
    page_in_mode(18);
    const std::string wide(120, 'W');
    const char* const block[] = {wide.c_str()};
    int16_t x = 140, y = 300, right = 0, bottom = 0;
    measure_text_block(block, 2, x, y, right, bottom);
    // Makes sure the panel really passes the 800 units of the screen's width; otherwise the checks
    // at the right-hand edge would prove nothing.
    ASSERT_GT(right, 800);
    traced("text");
    draw_text_frame(x, y, right, bottom);
    draw_text_lines(block, 2, x, y);
    EXPECT_EQ(at(790, static_cast<int16_t>(y - 5)), 1);
    // The last column of the screen: the panel is drawn over the frame and cut off by the screen
    // alone.
    EXPECT_EQ(pc::get_pixel(639, to_screen_y(static_cast<int16_t>(y - 5))), 1);
    const std::vector<std::string> texts = traced("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find(pc::quoted(wide)), std::string::npos) << texts[0];
}

TEST_F(Panels, AFontLeftByAnIllustrationResizesThePanel) {
    page_in_mode(18);
    int16_t x = 140, y = 400, right = 0, bottom = 0;
    measure_text_block(five_lines, 6, x, y, right, bottom);
    // No argument carries the font, so the same block measured again grows from 164 to 6 * 39 + 20
    // = 254 units in height.
    select_font(6);
    int16_t x6 = 140, y6 = 400, right6 = 0, bottom6 = 0;
    measure_text_block(five_lines, 6, x6, y6, right6, bottom6);
    EXPECT_EQ(y - bottom, 6 * 24 + 20);
    EXPECT_EQ(y6 - bottom6, 6 * 39 + 20);
    EXPECT_GT(right6, right);
}

}  // namespace

// A short line that ends a sentence ends its paragraph; a sentence that
// runs to the panel's edge, or a line that ends mid-sentence, does not.
TEST(PanelParagraphs, JoinLinesAndBreakWhereTheTextDoes) {
    struct Case {
        std::vector<const char*> lines;
        std::vector<std::string> paragraphs;
    };
    // In the first case the widest line has 54 characters. Its third line ends a sentence at 47,
    // and 47 + 1 + 3 for "Its" is 51, which would have fitted, so a paragraph starts. In the
    // second the widest has 49 and "material." ends at 45: 45 + 1 + 4 for "Most" is 50, so the
    // text runs on. The question, trimmed of its trailing blank, has 39 characters, and 39 + 1 + 1
    // exceeds 40. The key lines end no sentence; F and digits alone start their paragraphs.
    const Case cases[] = {
        {{"  Start with the part you already know.  A resistor of",
          "100 ohms opposes a current with 100 ohms, whether that",
          "current is DC, a 60 Hz hum or a 10,000 Hz tone.",
          "Its resistance does not change with frequency."},
         {"Start with the part you already know. A resistor of 100 ohms opposes a current with 100 ohms, "
          "whether that current is DC, a 60 Hz hum or a 10,000 Hz tone.",
          "Its resistance does not change with frequency."}},
        {{"  A capacitor is two conducting plates, kept",
          "apart by a thin layer of insulating material.",
          "Most capacitors are named after their dielectric."},
         {"A capacitor is two conducting plates, kept apart by a thin layer of insulating material. "
          "Most capacitors are named after their dielectric."}},
        {{"series with a 100 microfarad capacitor? ", "( f = 1 / ( 2.6038  x  R  x  C ))"},
         {"series with a 100 microfarad capacitor? ( f = 1 / ( 2.6038 x R x C ))"}},
        {{"  One line."}, {"One line."}},
        {{"F1 : increases frequency", "F2 : decrease frequency", "F10 : exits"},
         {"F1 : increases frequency", "F2 : decrease frequency", "F10 : exits"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(panel_paragraphs(c.lines.data(), static_cast<int16_t>(c.lines.size())), c.paragraphs);
}
