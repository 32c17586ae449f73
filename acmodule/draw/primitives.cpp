// Lines, boxes, ellipses, labels, fills and panels in design units.  Each
// remembers the current colour, draws and sets the remembered colour again.
#include "draw/primitives.h"

#include <string>
#include <utility>
#include <vector>

#include "display/colours.h"
#include "display/design_units.h"
#include "display/display_mode.h"
#include "display/font_select.h"
#include "draw/draw_common.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/raster.h"

namespace {

std::string labels_of;                                // the picture's name, "" for none
std::vector<std::pair<std::string, int>> label_counts;   // each English label drawn so far

int& drawn_before(const char* text) {
    for (auto& [english, count] : label_counts)
        if (english == text) return count;
    return label_counts.emplace_back(text, 0).second;
}

}  // namespace

void start_picture_labels(const char* picture) {
    labels_of = picture ? picture : "";
    label_counts.clear();
}

std::string next_label_message(const char* text) {
    if (labels_of.empty()) return "";
    const int before = drawn_before(text);
    return "label " + labels_of + (before > 0 ? " " + std::to_string(before + 1) : "");
}

void draw_label(const char* text, int16_t x, int16_t y, int16_t size_class, int16_t colour) {
    const std::string message = next_label_message(text);
    if (!message.empty()) ++drawn_before(text);
    RecordedCall call("draw_label", {x, y, size_class, colour}, text, message.c_str());
    const int16_t remembered = pc::get_color();
    const int16_t used = mode_colour(colour, BLACK);
    select_font(size_class);
    pc::move_to(to_screen_x(x), to_screen_y(y));
    pc::set_color(used);
    pc::draw_text(message.empty() ? text : pc::tr(message.c_str(), text));
    pc::set_color(remembered);
}

void draw_box(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t colour) {
    RecordedCall call("draw_box", {x0, y0, x1, y1, colour});
    const int16_t remembered = pc::set_color(mode_colour(colour, BLACK));
    pc::rectangle(false, to_screen_x(x0), to_screen_y(y0), to_screen_x(x1), to_screen_y(y1));
    pc::set_color(remembered);
}

void draw_ellipse(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t colour) {
    RecordedCall call("draw_ellipse", {x0, y0, x1, y1, colour});
    const int16_t remembered = pc::set_color(mode_colour(colour, BLACK));
    pc::ellipse(to_screen_x(x0), to_screen_y(y0), to_screen_x(x1), to_screen_y(y1));
    pc::set_color(remembered);
}

void draw_line(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t colour) {
    RecordedCall call("draw_line", {x0, y0, x1, y1, colour});
    const int16_t remembered = pc::set_color(mode_colour(colour, BLACK));
    pc::move_to(to_screen_x(x0), to_screen_y(y0));
    pc::line_to(to_screen_x(x1), to_screen_y(y1));
    pc::set_color(remembered);
}

// The mask stays set afterwards: later filled shapes use it until something
// sets another.  The border colour is passed on as given in every mode.
void fill_area(int16_t x, int16_t y, int16_t pattern, int16_t colour, int16_t border) {
    RecordedCall call("fill_area", {x, y, pattern, colour, border});
    // Callers use 0, 1 and 2; an index past the table keeps the current mask.
    if (pattern >= 0 && pattern < 6) pc::set_fill_mask(fill_masks[pattern]);
    const int16_t remembered = pc::set_color(mode_colour(colour, BLACK));
    pc::flood_fill(to_screen_x(x), to_screen_y(y), border);
    pc::set_color(remembered);
}

// The shadow is the panel moved 10 units left and down; the two-colour modes
// also ring the panel with a black pixel so a lit panel stands out from a lit
// background.
void shadowed_panel(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t colour) {
    const int16_t remembered = pc::get_color();
    pc::set_color(BLACK);
    pc::rectangle(true, to_screen_x(static_cast<int16_t>(left - 10)),
                  to_screen_y(static_cast<int16_t>(top - 10)),
                  to_screen_x(static_cast<int16_t>(right - 10)),
                  to_screen_y(static_cast<int16_t>(bottom - 10)));
    if (two_colour_mode()) {
        pc::rectangle(false, static_cast<int16_t>(to_screen_x(left) - 1),
                      static_cast<int16_t>(to_screen_y(top) - 1),
                      static_cast<int16_t>(to_screen_x(right) + 1),
                      static_cast<int16_t>(to_screen_y(bottom) + 1));
    }
    pc::set_color(colour);
    pc::rectangle(true, to_screen_x(left), to_screen_y(top), to_screen_x(right), to_screen_y(bottom));
    pc::set_color(remembered);
}

void draw_panel(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t colour) {
    RecordedCall call("draw_panel", {left, top, right, bottom, colour});
    shadowed_panel(left, top, right, bottom, mode_colour(colour, LIT));
}
