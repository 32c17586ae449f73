// Screen setup: the display mode of the adapter, the mapping of design units
// to pixels and the fixed screen furniture (frame, frame area, status line).
#include "runner/screen.h"

#include <string>

#include "draw/primitives.h"
#include "platform/raster.h"
#include "runner/state.h"

int16_t screen_max_x = 0;
int16_t screen_max_y = 0;
double scale_x = 0.0;
double scale_y = 0.0;

namespace {

constexpr int CHECKERBOARD_MASK = 4;
constexpr int SOLID_MASK = 5;

struct AdapterMode {
    pc::Adapter adapter;
    int16_t mode;
};

// adapter              display mode
constexpr AdapterMode adapter_modes[] = {
    {pc::Adapter::vga, 18},
    {pc::Adapter::ega, 16},
    {pc::Adapter::cga, 6},
    {pc::Adapter::mcga, 6},
    {pc::Adapter::hercules, 8},
};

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

int16_t choose_display_mode() {
    for (const AdapterMode& entry : adapter_modes)
        if (entry.adapter == pc::adapter()) return entry.mode;
    return 0;
}

void init_scaling() {
    pc::VideoConfig config = pc::video_config();
    screen_max_x = static_cast<int16_t>(config.width - 1);
    screen_max_y = static_cast<int16_t>(config.height - 1);
    scale_x = screen_max_x / 800.0;
    scale_y = screen_max_y / 600.0;
}

// The products are formed in extended precision: x 800 in a 640-pixel mode
// lies just below column 639 and must truncate to 638.
int16_t to_screen_x(int16_t x) {
    return static_cast<int16_t>(static_cast<long double>(x) * static_cast<long double>(scale_x));
}

int16_t to_screen_y(int16_t y) {
    return static_cast<int16_t>(static_cast<long double>(screen_max_y) -
                                static_cast<long double>(y) * static_cast<long double>(scale_y));
}

void draw_screen_frame() {
    pc::clear_screen();
    pc::set_color(9);
    design_rectangle(true, frame_area);
    pc::set_color(2);
    design_rectangle(false, frame_area);
    design_rectangle(false, outer_border);
    pc::set_color(12);
    pc::set_fill_mask(fill_masks[CHECKERBOARD_MASK]);
    for (const DesignRect& band : side_bands) design_rectangle(true, band);
    pc::set_fill_mask(fill_masks[SOLID_MASK]);
    pc::set_color(2);
}

void clear_text_area() {
    int16_t remembered = pc::get_color();
    pc::set_color(9);
    pc::set_fill_mask(fill_masks[SOLID_MASK]);
    design_rectangle(true, frame_area);
    pc::set_fill_mask(fill_masks[SOLID_MASK]);
    pc::set_color(remembered);
}

// Columns 60 and beyond keep the page number of the last page that wrote one.
void clear_status_line() {
    pc::set_text_position(1, 1);
    pc::write_cells(std::string(59, ' '));
}
