// The screen frame: the working area (frame area) in its border, the
// checkered side bands, and the blank working area each page starts from.
#include "draw/screen_frame.h"

#include "display/colours.h"
#include "display/design_units.h"
#include "draw/primitives.h"
#include "platform/raster.h"

namespace {

constexpr int CHECKERBOARD_MASK = 4;
constexpr int SOLID_MASK = 5;

struct DesignRect {
    int16_t x1, y1, x2, y2;
};

constexpr DesignRect frame_area = {20, 570, 780, 20};
constexpr DesignRect outer_border = {19, 571, 781, 19};
constexpr DesignRect side_bands[] = {
    {0, 570, 19, 19},     // left
    {0, 19, 800, 0},      // bottom
    {781, 570, 800, 20},  // right
};

// Each corner is mapped on its own, so neighbouring design values that land
// on one pixel make rectangles share their edges.
void design_rectangle(bool filled, const DesignRect& r) {
    pc::rectangle(filled, to_screen_x(r.x1), to_screen_y(r.y1), to_screen_x(r.x2), to_screen_y(r.y2));
}

}  // namespace

void draw_screen_frame() {
    pc::clear_screen();
    pc::set_color(LIGHT_BLUE);
    design_rectangle(true, frame_area);
    pc::set_color(GREEN);
    design_rectangle(false, frame_area);
    design_rectangle(false, outer_border);
    pc::set_color(LIGHT_RED);
    pc::set_fill_mask(fill_masks[CHECKERBOARD_MASK]);
    for (const DesignRect& band : side_bands) design_rectangle(true, band);
    pc::set_fill_mask(fill_masks[SOLID_MASK]);
    pc::set_color(GREEN);
}

void clear_text_area() {
    int16_t remembered = pc::get_color();
    pc::set_color(LIGHT_BLUE);
    pc::set_fill_mask(fill_masks[SOLID_MASK]);
    design_rectangle(true, frame_area);
    pc::set_fill_mask(fill_masks[SOLID_MASK]);
    pc::set_color(remembered);
}
