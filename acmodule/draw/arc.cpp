// The quarter-ellipse tracer: a fixed-point rotation of the offset from the
// centre, plotted only where the rounded point moves.
#include "display/colours.h"
#include "display/design_units.h"
#include "draw/draw_common.h"
#include "draw/primitives.h"
#include "platform/raster.h"

namespace {

// Sums wrap as 32-bit registers do; only points far off the screen get there.
int32_t add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// A 16-bit pixel difference as 16.16 fixed point.
int32_t fixed(int16_t a, int16_t b) {
    int16_t difference = static_cast<int16_t>(a - b);
    return static_cast<int32_t>(static_cast<uint32_t>(difference) << 16);
}

constexpr int ARC_STEPS = 1609;

}  // namespace

// The centre is M = P + Q - K; r runs from P - M to Q - M while w, a quarter
// turn ahead, is turned with it.  Updating w first, with the old r, and r
// with the new w keeps the curve closed instead of spiralling.
void raster_arc(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t xk, int16_t yk) {
    RecordedCall call("raster_arc", {x0, y0, x1, y1, xk, yk});
    int32_t rx = fixed(xk, x1), ry = fixed(yk, y1);
    int32_t wx = fixed(xk, x0), wy = fixed(yk, y0);
    // M in fixed point with one half added, so the shift rounds.
    const int32_t bx = add(sub(fixed(x0, 0), rx), 32768);
    const int32_t by = add(sub(fixed(y0, 0), ry), 32768);
    int16_t last_x = 0, last_y = 0;
    for (int step = 0; step < ARC_STEPS; ++step) {
        int16_t px = static_cast<int16_t>(add(bx, rx) >> 16);
        int16_t py = static_cast<int16_t>(add(by, ry) >> 16);
        if (step == 0 || px != last_x || py != last_y) pc::set_pixel(px, py);
        last_x = px;
        last_y = py;
        wx = sub(wx, rx >> 10);
        wy = sub(wy, ry >> 10);
        rx = add(rx, wx >> 10);
        ry = add(ry, wy >> 10);
    }
}

void draw_arc(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t xk, int16_t yk,
              int16_t colour) {
    RecordedCall call("draw_arc", {x0, y0, x1, y1, xk, yk, colour});
    const int16_t remembered = pc::get_color();
    pc::set_color(mode_colour(colour, BLACK));
    raster_arc(to_screen_x(x0), to_screen_y(y0), to_screen_x(x1), to_screen_y(y1), to_screen_x(xk),
               to_screen_y(yk));
    pc::set_color(remembered);
}
