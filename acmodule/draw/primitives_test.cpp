/*
 * Draws each primitive on a fresh screen and reads the surface back, to check which pixels
 * changed, in what colour, and what state is left behind. A typical test sets the mode, sometimes
 * paints a background, draws, and collects the pixels that differ from that background. raster_arc
 * is given pixels, the other routines design units, whose y runs upwards, so expected places for
 * those go through screen(). The current colour is put back by the primitives, but the fill mask
 * and the drawing position outlast a call, and several tests depend on that.
 */
#include "draw/primitives.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "draw/draw_test_support.h"
#include "platform/fonts.h"

namespace {

// Inclusive pixel limits; top is the smaller y, as screen rows count downwards.
struct Bounds {
    int16_t left, top, right, bottom;
    bool operator==(const Bounds& other) const = default;
};

// Needs at least one point, since it starts from the first; the tests assert that something was
// drawn before calling it.
Bounds bounds_of(const std::vector<Pixel>& points) {
    Bounds b{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Pixel& p : points) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

class Primitives : public DrawSurface {};

// p is the start, q the end and k the corner the curve bends towards, in the order raster_arc
// takes them.
struct ArcCase {
    const char* name;
    Pixel p, q, k;
    Bounds bounds;   // exactly the extent of the lit pixels: one pixel for P = Q = K
};

TEST_F(Primitives, ArcRunsFromStartToEndWithinItsExtent) {
    // The bump stops well short of its corner at x 280. Its column 292 agrees with a quarter
    // ellipse centred on p + q - k = (320, 120): half way round, x is 320 - 20 * 1.414 = 291.7.
    const ArcCase cases[] = {
        {"quarter circle", {100, 100}, {200, 200}, {200, 100}, {100, 100, 200, 200}},
        {"bump towards the corner", {300, 110}, {300, 130}, {280, 120}, {292, 110, 300, 130}},
        {"flat, corner between the ends", {100, 100}, {200, 100}, {150, 100}, {100, 100, 200, 100}},
        {"all three points equal", {150, 150}, {150, 150}, {150, 150}, {150, 150, 150, 150}},
        // The first point is plotted even where no point came before it.
        {"all three at the origin", {0, 0}, {0, 0}, {0, 0}, {0, 0, 0, 0}},
    };
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own black screen, or the bounds would take in the arcs before it.
        use_mode(18);
        pc::set_color(12);
        // A place on none of the arcs, so the check at the end shows that raster_arc leaves the
        // drawing position alone.
        pc::move_to(5, 7);
        raster_arc(c.p.x, c.p.y, c.q.x, c.q.y, c.k.x, c.k.y);
        const std::vector<Pixel> lit = changed(0);
        ASSERT_FALSE(lit.empty());
        EXPECT_EQ(bounds_of(lit), c.bounds);
        EXPECT_EQ(at(c.p), 12);
        EXPECT_EQ(at(c.q), 12);
        for (const Pixel& p : lit) EXPECT_EQ(at(p), 12) << p.x << "," << p.y;
        int16_t x = 0, y = 0;
        pc::get_position(x, y);
        EXPECT_EQ(x, 5);
        EXPECT_EQ(y, 7);
    }
}

TEST_F(Primitives, QuarterCircleKeepsItsRadius) {
    use_mode(18);
    raster_arc(100, 100, 200, 200, 200, 100);
    // About (100, 200): the curve neither spirals in nor out.
    for (const Pixel& p : changed(0)) {
        const int dx = p.x - 100, dy = p.y - 200;
        // One pixel off the radius changes its square by at most 2 * 100 + 1, as 101 * 101 - 10000
        // = 201, so this allows a pixel either way.
        EXPECT_NEAR(dx * dx + dy * dy, 100 * 100, 2 * 100 + 1) << p.x << "," << p.y;
    }
    // Half way round, 45 degrees: (170.7, 129.3).
    EXPECT_EQ(pc::get_pixel(171, 129), 15);
    // Where the circle runs between pixels the recurrence picks them; these
    // come from turning w before r, with the new w.
    const Pixel lit[] = {{135, 107}, {148, 113}, {153, 116}};
    // The radius check above would let these through: (143, 109) gives 43 * 43 + 91 * 91 = 10130,
    // well within 201 of 10000. Only naming the pixels tells one rounding of the curve from
    // another.
    const Pixel unlit[] = {{143, 109}, {147, 111}, {154, 115}};
    for (const Pixel& p : lit) EXPECT_EQ(at(p), 15) << p.x << "," << p.y;
    for (const Pixel& p : unlit) EXPECT_EQ(at(p), 0) << p.x << "," << p.y;
}

TEST_F(Primitives, FlatArcStaysOnItsLine) {
    struct FlatCase {
        // The corner stands in the middle here, in the order of the points along the line, while
        // raster_arc takes it last.
        Pixel p, k, q;
    };
    const FlatCase cases[] = {
        {{100, 100}, {150, 100}, {200, 100}},
        {{100, 100}, {140, 120}, {180, 140}},
        {{300, 50}, {250, 150}, {200, 250}},
    };
    for (const FlatCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.k.x) + "," + std::to_string(c.k.y));
        use_mode(18);
        raster_arc(c.p.x, c.p.y, c.q.x, c.q.y, c.k.x, c.k.y);
        const int dx = c.q.x - c.p.x, dy = c.q.y - c.p.y;
        for (const Pixel& p : changed(0)) {
            // Distance from the line through P and Q, at most one pixel.
            const int cross = (p.x - c.p.x) * dy - (p.y - c.p.y) * dx;
            // The cross product is the distance times the length of PQ, so comparing squares needs
            // no root. For the second case the squared length is 80 * 80 + 40 * 40 = 8000: a pixel
            // one row off the line gives 80 * 80 = 6400 and passes, two rows off gives 25600 and
            // fails.
            EXPECT_LE(cross * cross, dx * dx + dy * dy) << p.x << "," << p.y;
        }
        EXPECT_EQ(at(c.p), 15);
        EXPECT_EQ(at(c.q), 15);
    }
}

TEST_F(Primitives, DesignArcIsTheArcOfTheConvertedPoints) {
    use_mode(16);
    draw_arc(100, 100, 200, 200, 200, 100, 4);
    const Pixel start = screen(100, 100), end = screen(200, 200);
    const std::vector<Pixel> drawn = changed(0);
    ASSERT_FALSE(drawn.empty());
    // The end has the larger design y and so the smaller screen row, which is why end.y is the
    // top.
    EXPECT_EQ(bounds_of(drawn), (Bounds{start.x, end.y, end.x, start.y}));
    EXPECT_EQ(at(start), 4);
    EXPECT_EQ(at(end), 4);
}

// Leaves only the colour open, so that one loop can put every routine through the same checks.
struct Routine {
    const char* name;
    std::function<void(int16_t colour)> draw;
};

const Routine colour_routines[] = {
    {"draw_line", [](int16_t c) { draw_line(100, 300, 300, 300, c); }},
    {"draw_box", [](int16_t c) { draw_box(100, 400, 300, 200, c); }},
    {"draw_ellipse", [](int16_t c) { draw_ellipse(100, 400, 300, 200, c); }},
    {"draw_arc", [](int16_t c) { draw_arc(100, 100, 200, 200, 200, 100, c); }},
    {"draw_label", [](int16_t c) { draw_label("Ohm", 100, 300, 4, c); }},
    // A border colour not on the screen: the fill covers all of it.
    {"fill_area", [](int16_t c) { fill_area(400, 300, 0, c, 0); }},
};

// Black on a lit screen in the two-colour modes, the caller's colour on
// light blue in the others; the current colour comes back either way.
TEST_F(Primitives, TwoColourModesDrawInBlack) {
    struct ModeCase {
        int16_t mode;
        // current is what colour 14 reads back as: the two-colour modes clamp it to 1.
        uint8_t background, drawn, current;
    };
    const ModeCase modes[] = {{6, 1, 0, 1}, {8, 1, 0, 1}, {16, 9, 4, 14}, {18, 9, 4, 14}};
    for (const ModeCase& m : modes) {
        for (const Routine& routine : colour_routines) {
            SCOPED_TRACE(std::string(routine.name) + " in mode " + std::to_string(m.mode));
            use_mode(m.mode);
            paint(m.background);
            // Differs from the colour drawn with in every mode, so a routine that failed to set it
            // back would show.
            pc::set_color(14);
            routine.draw(4);
            EXPECT_EQ(pc::get_color(), m.current);
            const std::vector<Pixel> drawn = changed(m.background);
            ASSERT_FALSE(drawn.empty());
            // Stops at the first wrong pixel, because fill_area changes the whole screen and would
            // otherwise report each one.
            for (const Pixel& p : drawn) ASSERT_EQ(at(p), m.drawn) << p.x << "," << p.y;
        }
    }
}

// draw_line restores the colour but not the position, which stays where line_to ended. Both end
// pixels belong to the line.
TEST_F(Primitives, LineLeavesThePositionAtItsEnd) {
    use_mode(16);
    draw_line(100, 300, 250, 420, 2);
    int16_t x = 0, y = 0;
    pc::get_position(x, y);
    EXPECT_EQ((Pixel{x, y}), screen(250, 420));
    EXPECT_EQ(at(screen(100, 300)), 2);
    EXPECT_EQ(at(screen(250, 420)), 2);
}

TEST_F(Primitives, LabelHangsFromItsTopLeftCorner) {
    pc::register_fonts(ACM_FONT_DIR);
    use_mode(18);
    draw_label("Ohm", 200, 300, 4, 4);
    const Pixel corner = screen(200, 300);
    const std::vector<Pixel> inked = changed(0);
    ASSERT_FALSE(inked.empty());
    const Bounds b = bounds_of(inked);
    // Not an equality, as a letter may have blank columns or rows before its first ink.
    EXPECT_GE(b.left, corner.x);
    EXPECT_GE(b.top, corner.y);
    int16_t x = 0, y = 0;
    pc::get_position(x, y);
    // Drawing text moves the position to the right, past the label.
    EXPECT_GT(x, corner.x);
}

// A panel (100, 400)-(300, 200) in colour 7.
TEST_F(Primitives, PanelHasShadowAndTwoColourOutline) {
    struct PanelCase {
        int16_t mode;
        uint8_t background;
        std::vector<Probe> probes;
    };
    // The shadow covers (90, 390)-(290, 190). Points on an edge are nudged by one pixel to look
    // just past it, which no whole number of design units would do in every mode. In mode 8 colour
    // 7 becomes the lit colour, the same as the background, so only the black outline and shadow
    // set the panel apart.
    const PanelCase cases[] = {
        {8, 1,
         {{"panel", 200, 300, 0, 0, 1},
          {"shadow left", 95, 300, 0, 0, 0},
          {"shadow below", 200, 195, 0, 0, 0},
          {"shadow's left edge", 90, 300, 0, 0, 0},
          {"left of the shadow", 90, 300, -1, 0, 1},
          {"shadow's bottom edge", 200, 190, 0, 0, 0},
          {"below the shadow", 200, 190, 0, 1, 1},
          {"outline right", 300, 300, 1, 0, 0},
          {"outline top", 200, 400, 0, -1, 0},
          {"outline top left", 100, 400, -1, -1, 0},
          {"above the shadow", 95, 395, 0, 0, 1},
          {"right of the shadow", 305, 300, 1, 0, 1}}},
        {16, 9,
         {{"panel", 200, 300, 0, 0, 7},
          {"panel corner", 300, 200, 0, 0, 7},
          {"shadow left", 95, 300, 0, 0, 0},
          {"shadow below", 200, 195, 0, 0, 0},
          {"shadow's left edge", 90, 300, 0, 0, 0},
          {"left of the shadow", 90, 300, -1, 0, 9},
          {"shadow's bottom edge", 200, 190, 0, 0, 0},
          {"below the shadow", 200, 190, 0, 1, 9},
          {"no outline right", 300, 300, 1, 0, 9},
          {"no outline top", 200, 400, 0, -1, 9},
          {"above the shadow", 95, 395, 0, 0, 9}}},
    };
    for (const PanelCase& c : cases) {
        use_mode(c.mode);
        paint(c.background);
        pc::set_color(0);
        draw_panel(100, 400, 300, 200, 7);
        EXPECT_EQ(pc::get_color(), 0);
        expect_probes(c.probes, c.mode);
    }
}

TEST_F(Primitives, FillLeavesItsMaskCurrent) {
    struct MaskCase {
        int16_t pattern;
        int expected;   // entry of fill_masks
    };
    // Past the table the mask set before stays.
    const MaskCase cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {9, 3}, {-1, 3}};
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        use_mode(18);
        pc::set_fill_mask(fill_masks[3]);
        fill_area(400, 300, c.pattern, 14, 15);
        uint8_t mask[8] = {};
        pc::get_fill_mask(mask);
        EXPECT_EQ(std::memcmp(mask, fill_masks[c.expected], 8), 0);
    }
}

// A box (100, 400)-(300, 200) filled from inside.  The border colour is
// passed on as given: in mode 6 colour 15 is the lit colour, the screen's.
TEST_F(Primitives, FillStopsAtTheBorderColour) {
    struct FillCase {
        int16_t mode;
        uint8_t background;
        int16_t box, fill, border;
        uint8_t inside, outside;
    };
    // In the second case the border is the background itself, so the fill stops at its starting
    // point and the inside stays 9. In mode 6 the box and the fill both turn black: border 0 stops
    // at the box, while 15 counts as the lit colour already under the starting point, so nothing
    // is filled.
    const FillCase cases[] = {
        {18, 9, 12, 14, 12, 14, 9},
        {18, 9, 12, 14, 9, 9, 9},
        {6, 1, 12, 14, 0, 0, 1},
        {6, 1, 12, 14, 15, 1, 1},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", border " + std::to_string(c.border));
        use_mode(c.mode);
        paint(c.background);
        draw_box(100, 400, 300, 200, c.box);
        fill_area(200, 300, 0, c.fill, c.border);
        EXPECT_EQ(at(screen(200, 300)), c.inside);
        // Near the lower left corner, to show that the fill spreads through the box and not just
        // around its starting point.
        EXPECT_EQ(at(screen(110, 210)), c.inside);
        EXPECT_EQ(at(screen(350, 300)), c.outside);
    }
}

TEST_F(Primitives, PanelAfterCheckerboardFillIsCheckered) {
    use_mode(18);
    // Sets the mask that the panel's filled rectangles then use, since draw_panel sets none of its
    // own.
    fill_area(400, 300, 1, 14, 15);
    draw_panel(100, 400, 300, 200, 7);
    // Only the mask's 1 bits were ever painted: the 0 bits keep the black
    // of the cleared screen.
    const Pixel corner = screen(200, 300);
    // Eight by eight pixels take in every bit of the mask once, wherever the corner falls.
    for (int16_t dy = 0; dy < 8; ++dy) {
        for (int16_t dx = 0; dx < 8; ++dx) {
            const int16_t x = static_cast<int16_t>(corner.x + dx), y = static_cast<int16_t>(corner.y + dy);
            // The mask is tied to screen coordinates, not to the panel's corner: the row is y
            // modulo 8 and the highest bit is the leftmost pixel. At x & 7 = 3 the shift is 4.
            const bool bit = (fill_masks[1][y & 7] >> (7 - (x & 7))) & 1;
            EXPECT_EQ(pc::get_pixel(x, y), bit ? 7 : 0) << x << "," << y;
        }
    }
}

}  // namespace
