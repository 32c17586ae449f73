// Schematic symbols built from strokes given as offsets from an anchor, in
// hundredths of the symbol's size.
#include "draw/symbols.h"

#include <cstddef>

#include "display/colours.h"
#include "display/design_units.h"
#include "draw/draw_common.h"
#include "draw/primitives.h"
#include "platform/raster.h"

namespace {

// A straight stroke from (x0, y0) to (x1, y1), or an arc between them whose
// end tangents meet at (xk, yk).
struct Stroke {
    bool arc;
    int16_t x0, y0, x1, y1, xk, yk;
};

// arc, from (x0, y0), to (x1, y1), corner (xk, yk) of an arc
constexpr Stroke resistor_h_strokes[] = {
    {false, 0, 0, 15, 0, 0, 0},
    {false, 15, 0, 20, 20, 0, 0},
    {false, 20, 20, 30, -20, 0, 0},
    {false, 30, -20, 40, 20, 0, 0},
    {false, 40, 20, 50, -20, 0, 0},
    {false, 50, -20, 60, 20, 0, 0},
    {false, 60, 20, 70, -20, 0, 0},
    {false, 70, -20, 80, 20, 0, 0},
    {false, 80, 20, 85, 0, 0, 0},
    {false, 85, 0, 100, 0, 0, 0},
};

constexpr Stroke capacitor_h_strokes[] = {
    {false, 0, 0, 45, 0, 0, 0},      // lead
    {false, 45, 15, 45, -15, 0, 0},  // plate
    {false, 55, 15, 55, -15, 0, 0},  // plate
    {false, 55, 0, 100, 0, 0, 0},    // lead
};

// Each hump leaves the lead towards its corner and comes back 20 further on.
constexpr Stroke inductor_v_strokes[] = {
    {false, 0, 0, 0, -10, 0, 0},
    {true, 0, -10, 0, -30, -20, -20},
    {true, 0, -30, 0, -50, -20, -40},
    {true, 0, -50, 0, -70, -20, -60},
    {true, 0, -70, 0, -90, -20, -80},
    {false, 0, -90, 0, -100, 0, 0},
};

constexpr Stroke inductor_h_strokes[] = {
    {false, 0, 0, 10, 0, 0, 0},
    {true, 10, 0, 30, 0, 20, 20},
    {true, 30, 0, 50, 0, 40, 20},
    {true, 50, 0, 70, 0, 60, 20},
    {true, 70, 0, 90, 0, 80, 20},
    {false, 90, 0, 100, 0, 0, 0},
};

constexpr Stroke ground_strokes[] = {
    {false, 0, 0, 0, -40, 0, 0},      // lead
    {false, -20, -40, 20, -40, 0, 0}, // bar
    {false, -20, -40, -30, -60, 0, 0},
    {false, 0, -40, -10, -60, 0, 0},
    {false, 20, -40, 10, -60, 0, 0},
};

// Every point is the rounded sum of anchor and scaled offset.
template <size_t N>
void draw_strokes(const Stroke (&strokes)[N], int16_t x, int16_t y, int16_t size, int16_t colour) {
    const int16_t remembered = pc::get_color();
    const float s = scale_of(size);
    for (const Stroke& stroke : strokes) {
        const int16_t x0 = offset_sum(x, stroke.x0, s), y0 = offset_sum(y, stroke.y0, s);
        const int16_t x1 = offset_sum(x, stroke.x1, s), y1 = offset_sum(y, stroke.y1, s);
        if (stroke.arc)
            draw_arc(x0, y0, x1, y1, offset_sum(x, stroke.xk, s), offset_sum(y, stroke.yk, s), colour);
        else
            draw_line(x0, y0, x1, y1, colour);
    }
    pc::set_color(remembered);
}

void move_to_design(int16_t x, int16_t y) { pc::move_to(to_screen_x(x), to_screen_y(y)); }
void line_to_design(int16_t x, int16_t y) { pc::line_to(to_screen_x(x), to_screen_y(y)); }

}  // namespace

void draw_resistor_h(int16_t x, int16_t y, int16_t size, int16_t colour) {
    RecordedCall call("draw_resistor_h", {x, y, size, colour});
    draw_strokes(resistor_h_strokes, x, y, size, colour);
}

void draw_capacitor_h(int16_t x, int16_t y, int16_t size, int16_t colour) {
    RecordedCall call("draw_capacitor_h", {x, y, size, colour});
    draw_strokes(capacitor_h_strokes, x, y, size, colour);
}

void draw_inductor_v(int16_t x, int16_t y, int16_t size, int16_t colour) {
    RecordedCall call("draw_inductor_v", {x, y, size, colour});
    draw_strokes(inductor_v_strokes, x, y, size, colour);
}

void draw_inductor_h(int16_t x, int16_t y, int16_t size, int16_t colour) {
    RecordedCall call("draw_inductor_h", {x, y, size, colour});
    draw_strokes(inductor_h_strokes, x, y, size, colour);
}

void draw_ground(int16_t x, int16_t y, int16_t size, int16_t colour) {
    RecordedCall call("draw_ground", {x, y, size, colour});
    draw_strokes(ground_strokes, x, y, size, colour);
}

// One polyline whose points add truncated products to the anchor, so it can
// sit a unit away from what the rounded sum of the other symbols would give.
// The zig-zag starts to the right: corners B at 80, 60, 40, 20 above the
// bottom end, corners A at 70, 50, 30.
void draw_resistor_v(int16_t x, int16_t y, int16_t size, int16_t colour) {
    RecordedCall call("draw_resistor_v", {x, y, size, colour});
    const int16_t remembered = pc::set_color(mode_colour(colour, BLACK));
    const float s = scale_of(size);
    const int16_t left = static_cast<int16_t>(x - scaled(50, s));
    const int16_t right = static_cast<int16_t>(left + scaled(100, s));
    const int16_t middle = static_cast<int16_t>((left + right) / 2);
    const int16_t a = static_cast<int16_t>(left + scaled(30, s));
    const int16_t b = static_cast<int16_t>(left + scaled(70, s));
    const int16_t bottom = static_cast<int16_t>(y - scaled(100, s));
    const int16_t columns[] = {middle, b, a, b, a, b, a, b, middle, middle};
    constexpr int heights[] = {90, 80, 70, 60, 50, 40, 30, 20, 10, 0};  // above the bottom end
    move_to_design(middle, y);
    for (int i = 0; i < 10; ++i)
        line_to_design(columns[i], static_cast<int16_t>(bottom + scaled(heights[i], s)));
    pc::set_color(remembered);
}

void draw_amplifier(int16_t x, int16_t y, int16_t size, int16_t colour) {
    RecordedCall call("draw_amplifier", {x, y, size, colour});
    const int16_t remembered = pc::set_color(mode_colour(colour, BLACK));
    const float s = scale_of(size);
    const int16_t top = static_cast<int16_t>(y + scaled(50, s));
    const int16_t bottom = static_cast<int16_t>(top - scaled(100, s));
    const int16_t tip = static_cast<int16_t>(x + scaled(100, s));
    move_to_design(x, top);
    line_to_design(x, bottom);
    line_to_design(tip, static_cast<int16_t>((top + bottom) / 2));
    line_to_design(x, top);
    pc::set_color(remembered);
}
