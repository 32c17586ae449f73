// No picture paints outside the extent of its own calls where its pages
// draw it: a flood fill that found a gap in its border, in any mode, would
// run over the working area.
#include <algorithm>

#include "lessons/page_test_support.h"
#include "pictures/picture_test_support.h"

namespace {

// Inclusive pixel bounds. The sides start inverted, so the first add() sets all four, and until
// then holds() is false for every point.
struct Extent {
    int left = 32767, top = 32767, right = -32768, bottom = -32768;
    void add(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // Recorded calls carry design coordinates; the bounds are kept in screen pixels, so each point
    // is converted before it is compared.
    void add_design(int x, int y) {
        add(to_screen_x(static_cast<int16_t>(x)), to_screen_y(static_cast<int16_t>(y)));
    }
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// In pixels, one pixel wider on every side than the calls reach.
Extent extent_of(const std::vector<DrawCall>& calls) {
    Extent e;
    for (const DrawCall& call : calls) {
        const std::vector<int16_t>& a = call.args;
        if (call.routine == "draw_label") {
            // The label's own font has to be selected before it is measured, since text_extent and
            // font_height answer for the current font.
            select_font(a[2]);
            const Pixel corner = {to_screen_x(a[0]), to_screen_y(a[1])};
            e.add(corner.x, corner.y);
            e.add(corner.x + pc::text_extent(call.text), corner.y + pc::font_height());
        } else if (call.routine == "draw_panel") {
            // Takes in the panel and a copy of it moved by -10 both ways: corners (100, 200) and
            // (300, 50) give x 90 to 300 and y 40 to 200.
            e.add_design(a[0] - 10, a[1] - 10);
            e.add_design(a[2], a[3]);
            e.add_design(a[0], a[1]);
            e.add_design(a[2] - 10, a[3] - 10);
        } else if (call.routine == "draw_arc") {
            for (int i = 0; i < 6; i += 2) e.add_design(a[i], a[i + 1]);
        } else if (call.routine == "draw_line" || call.routine == "draw_box" ||
                   call.routine == "draw_ellipse") {
            e.add_design(a[0], a[1]);
            e.add_design(a[2], a[3]);
        } else if (call.routine == "fill_area") {
            // Only the seed point counts, not the area filled, so a fill that escapes its border
            // cannot widen the extent that should catch it.
            e.add_design(a[0], a[1]);
        } else {
            // A symbol or the voltmeter: no farther from its anchor than its size.
            e.add_design(a[0] - a[2], a[1] - a[2]);
            // Anchor (100, 50) with size 20 reaches from (80, 30) to (120, 70). Every routine not
            // named above lands here and needs three arguments.
            e.add_design(a[0] + a[2], a[1] + a[2]);
        }
    }
    // With no calls at all the bounds become 32766 to 32767, off the screen, so any changed pixel
    // counts as outside.
    e.add(e.left - 1, e.top - 1);
    e.add(e.right + 1, e.bottom + 1);
    return e;
}

class PictureFills : public PictureSurface {};

TEST_F(PictureFills, EveryPictureStaysWithinItsCallsInEveryMode) {
    // Each picture runs in every mode, even one whose pages do not draw it.
    for (const PictureCall& picture : pictures_as_drawn()) {
        const CatalogueEntry* e = find_picture(picture.routine);
        ASSERT_NE(e, nullptr);
        for (int16_t mode : PAGE_MODES) {
            SCOPED_TRACE(std::string(e->name) + " in mode " + std::to_string(mode));
            use_page_mode(mode);
            // Taken after the mode is set and before the picture is drawn, so the only differences
            // are the picture's.
            const std::vector<uint8_t> before = pixels();
            const std::vector<DrawCall> calls = record(picture.routine, picture.dx, picture.dy);
            const std::vector<uint8_t> after = pixels();
            const Extent extent = extent_of(calls);
            const int width = pc::video_config().width;
            int outside = 0;
            for (size_t p = 0; p < after.size(); ++p) {
                const int x = static_cast<int>(p % width), y = static_cast<int>(p / width);
                // Pixels are stored row by row: at width 640, p = 1285 is x 5, y 2.
                if (after[p] != before[p] && !extent.holds(x, y)) ++outside;
            }
            EXPECT_EQ(outside, 0) << "pixels changed outside (" << extent.left << ", " << extent.top
                                  << ")-(" << extent.right << ", " << extent.bottom << ")";
        }
    }
}

}  // namespace
