// The digital voltmeter: a hatched case, a white window with the reading, two
// terminal blocks and a selector.  It is drawn whole on every call, so the
// window's white ground wipes the previous reading.
#include "draw/voltmeter.h"

#include <cstdio>

#include "display/colours.h"
#include "display/design_units.h"
#include "display/display_mode.h"
#include "draw/draw_common.h"
#include "draw/primitives.h"
#include "platform/raster.h"

namespace {

// Offsets from the case's top-left corner, in hundredths of the size.
struct Box {
    int16_t x0, y0, x1, y1;
};

constexpr Box window_box = {10, -10, 50, -30};
// The CGA mode outlines a taller window; its white ground keeps the usual height.
constexpr Box window_box_cga = {10, -10, 50, -50};

constexpr Box terminal_blocks[] = {
    {0, -40, 10, -70},   // left terminal block
    {50, -40, 60, -70},  // right terminal block
};

// Each terminal block is divided into three cells.
constexpr Box dividers[] = {
    {0, -50, 10, -50}, {0, -60, 10, -60}, {50, -50, 60, -50}, {50, -60, 60, -60},
};

constexpr Box case_box = {0, 0, 60, -80};
constexpr Box selector_box = {20, -50, 40, -70};

// Where the reading's top-left corner goes; other modes show no reading.
struct LabelPlace {
    int16_t mode, dx, dy;
};

constexpr LabelPlace label_places[] = {
    {MODE_CGA, 15, -10},
    {MODE_HERCULES, 15, -10},
    {MODE_EGA, 15, -10},
    {MODE_VGA, 15, -15},
};

}  // namespace

void draw_voltmeter(int16_t x, int16_t y, int16_t size, int16_t colour, float reading) {
    char text[80];
    std::snprintf(text, sizeof text, "%2.1f", static_cast<double>(reading));
    RecordedCall call("draw_voltmeter", {x, y, size, colour}, text);
    const float s = scale_of(size);
    auto px = [&](int dx) { return offset_sum(x, dx, s); };
    auto py = [&](int dy) { return offset_sum(y, dy, s); };
    auto box = [&](const Box& b) { draw_box(px(b.x0), py(b.y0), px(b.x1), py(b.y1), BLACK); };

    const int16_t remembered = pc::get_color();
    // The window's ground goes straight to the library, so the two-colour
    // modes show it lit instead of forcing it black.
    pc::set_color(WHITE);
    pc::set_fill_mask(fill_masks[0]);
    pc::rectangle(true, to_screen_x(px(window_box.x0)), to_screen_y(py(window_box.y0)),
                  to_screen_x(px(window_box.x1)), to_screen_y(py(window_box.y1)));
    pc::set_color(BLACK);
    box(case_box);
    box(display_mode == MODE_CGA ? window_box_cga : window_box);
    for (const Box& block : terminal_blocks) box(block);
    for (const Box& divider : dividers)
        draw_line(px(divider.x0), py(divider.y0), px(divider.x1), py(divider.y1), BLACK);
    box(selector_box);
    // The hatch stops at every outline, so the window, the terminal cells
    // and the selector keep what they show.
    fill_area(px(5), py(-5), 2, BLACK, BLACK);
    for (const LabelPlace& place : label_places)
        if (place.mode == display_mode) draw_label(text, px(place.dx), py(place.dy), 2, BLACK);
    pc::set_fill_mask(fill_masks[0]);
    pc::set_color(remembered);
}
