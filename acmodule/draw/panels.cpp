// Text panels: the rectangle of a text block in the current font, its
// shadowed panel and its lines.
#include "draw/panels.h"

#include <algorithm>
#include <cstring>

#include "display/colours.h"
#include "display/design_units.h"
#include "display/display_mode.h"
#include "draw/primitives.h"
#include "platform/fonts.h"
#include "platform/raster.h"

// The lower-resolution modes stretch the spacing, since their pixels stand
// for more design units.
int16_t line_spacing() {
    int16_t h = pc::font_height();
    int16_t s = static_cast<int16_t>(h + h / 2);
    if (display_mode == MODE_CGA) s = static_cast<int16_t>(s * 1.8);
    else if (display_mode == MODE_HERCULES || display_mode == MODE_EGA) s = static_cast<int16_t>(s * 1.4);
    return s;
}

void measure_text_block(const char* const* block, int16_t count, int16_t& x, int16_t& y,
                        int16_t& right, int16_t& bottom) {
    const int16_t x0 = x;
    const int16_t y0 = y;
    const int16_t pixel_width = pc::video_config().width;
    const int16_t s = line_spacing();
    int16_t maxext = 0;
    for (int16_t i = 1; i < count; ++i) {
        int16_t extent = pc::text_extent(block[i - 1]);
        if (extent > maxext) maxext = extent;
    }
    // The whole pixel width is the divisor, not the highest column.
    const int16_t w = static_cast<int16_t>(maxext * (800.0 / pixel_width));
    x = static_cast<int16_t>(x0 - 10);
    y = static_cast<int16_t>(y0 + 10);
    right = static_cast<int16_t>(x0 + w + 10);
    bottom = static_cast<int16_t>(y0 - count * s - 10);
}

// A text panel is a blue shadowed panel in every mode: the two-colour
// modes show blue as their lit colour.
void draw_text_frame(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    shadowed_panel(left, top, right, bottom, BLUE);
}

void draw_text_lines(const char* const* block, int16_t count, const int16_t& x, const int16_t& y) {
    const int16_t remembered = pc::get_color();
    if (two_colour_mode()) pc::set_color(BLACK);
    const int16_t s = line_spacing();
    for (int16_t i = 1; i < count; ++i) {
        pc::move_to(to_screen_x(static_cast<int16_t>(x + 7)),
                    to_screen_y(static_cast<int16_t>(y - 20 - s * (i - 1))));
        pc::draw_text(block[i - 1]);
    }
    pc::set_color(remembered);
}

void show_text_block(const char* const* lines, int16_t line_count, int16_t x, int16_t y) {
    int16_t left = x;
    int16_t top = y;
    int16_t right = 0;
    int16_t bottom = 0;
    // The panel routines count one more than the lines: the panel is one
    // spacing taller than its text.
    const int16_t count = static_cast<int16_t>(line_count + 1);
    measure_text_block(lines, count, left, top, right, bottom);
    draw_text_frame(left, top, right, bottom);
    pc::set_color(WHITE);
    draw_text_lines(lines, count, left, top);
}

std::vector<std::string> panel_paragraphs(const char* const* lines, int16_t line_count) {
    size_t widest = 0;
    for (int16_t i = 0; i < line_count; ++i) widest = std::max(widest, std::strlen(lines[i]));
    std::vector<std::string> paragraphs;
    std::string previous;
    for (int16_t i = 0; i < line_count; ++i) {
        const std::string line = lines[i];
        const size_t first_word = line.find(' ') == std::string::npos ? line.size() : line.find(' ');
        const bool ends_sentence = !previous.empty() && std::strchr(".!?:", previous.back()) != nullptr;
        // A key legend keeps one key to a line.
        const bool names_key = first_word >= 2 && line[0] == 'F' &&
                               line.find_first_not_of("0123456789", 1) >= first_word;
        const bool starts = paragraphs.empty() || line.front() == ' ' || names_key ||
                            (ends_sentence && previous.size() + 1 + first_word <= widest);
        if (starts) paragraphs.emplace_back();
        std::string& paragraph = paragraphs.back();
        for (char c : line) {
            if (c == ' ' && (paragraph.empty() || paragraph.back() == ' ')) continue;
            paragraph += c;
        }
        if (!paragraph.empty() && paragraph.back() != ' ') paragraph += ' ';
        previous = line;
        while (!previous.empty() && previous.back() == ' ') previous.pop_back();
    }
    for (std::string& paragraph : paragraphs)
        while (!paragraph.empty() && paragraph.back() == ' ') paragraph.pop_back();
    return paragraphs;
}
