// raster_copies - the picture copied out for a presenter or a snapshot: a
// graphics screen as drawn, a text screen rendered from its cells, the
// palette, the text screen's characters and the cursor's cell.
#include <cstring>
#include <string>
#include <vector>

#include "cell_font.h"
#include "raster.h"
#include "raster_surface.h"

namespace pc {

using namespace surface_detail;

namespace {

// Indexed by the pixel value in 16-colour modes; compose_frame copies it whole into
// surface.palette.
constexpr uint32_t standard_palette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Monochrome text shows every colour but black as the lit one.
uint8_t text_colour(uint8_t colour) {
    // Attribute 0x07 becomes lit on black (1 on 0) and 0x70 black on lit (0 on 1), so reversed
    // text stays readable with two colours.
    if (surface.config.colours == 2) return colour ? 1 : 0;
    return colour;
}

// Draws every cell into surface.rendered and leaves surface.pixels untouched.
void render_text(bool cursor_on) {
    const VideoConfig& config = surface.config;
    // Old contents need no clearing, since the cells cover the whole frame: 80 x 9 = 720 by 25 x
    // 14 = 350 on hercules.
    surface.rendered.resize(static_cast<size_t>(config.width) * config.height);
    const CellFont& font = cell_font(config.cell_height);
    const bool cursor_shown = cursor_on && surface.cursor_visible;
    for (int row = 0; row < TEXT_ROWS; ++row) {
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            const Cell& cell = surface.cells[row * TEXT_COLUMNS + column];
            // The cursor counts from 1 and the loops from 0; a cursor off the screen matches no
            // cell.
            const bool cursor_here =
                cursor_shown && row == surface.cursor_row - 1 && column == surface.cursor_column - 1;
            // With 8 x 16 cells on a 640-pixel row, row 1 and column 2 start at 16 * 640 + 16 =
            // 10256.
            uint8_t* top_left = &surface.rendered[static_cast<size_t>(row * config.cell_height) * config.width +
                                                  column * config.cell_width];
            // The low four bits are the foreground and the high four the background: 0x1E gives 14
            // on 1.
            draw_cell(top_left, config.width, font, config.cell_width, config.cell_height, cell.ch,
                      text_colour(cell.attr & 15), text_colour(cell.attr >> 4), cursor_here);
        }
    }
}

}  // namespace

std::vector<std::string> text_screen_lines() {
    ensure_initialised();
    std::vector<std::string> lines;
    for (int row = 0; row < TEXT_ROWS; ++row) {
        std::string line;
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            uint8_t ch = surface.cells[row * TEXT_COLUMNS + column].ch;
            // Bytes outside printable ASCII become blanks, so each line keeps its 80 characters
            // and its columns line up.
            line += (ch >= 32 && ch < 127) ? static_cast<char>(ch) : ' ';
        }
        lines.push_back(line);
    }
    return lines;
}

// The frame owns nothing: its pointers lead into the surface, so a later drawing call, text frame
// or mode change alters or invalidates what it shows.
Frame compose_frame(bool cursor_on) {
    ensure_initialised();
    Frame frame;
    frame.width = surface.config.width;
    frame.height = surface.config.height;
    frame.colours = surface.config.colours;
    // The palette is rebuilt on each call, so a new phosphor or mode takes effect with the next
    // frame. With two colours only entries 0 and 1 are set.
    if (surface.config.colours == 2) {
        surface.palette[0] = 0;
        surface.palette[1] = surface.phosphor;
    } else {
        std::memcpy(surface.palette, standard_palette, sizeof standard_palette);
    }
    frame.palette = surface.palette;
    if (surface.config.text) {
        render_text(cursor_on);
        frame.pixels = surface.rendered.data();
    } else {
        frame.pixels = surface.pixels.data();
    }
    return frame;
}

bool text_cursor_cell(int16_t& x, int16_t& y, int16_t& width, int16_t& height) {
    ensure_initialised();
    const VideoConfig& config = surface.config;
    // The range is tested before anything is written, so on false the four outputs keep their
    // values.
    if (!config.text || !surface.cursor_visible || surface.cursor_column < 1 || surface.cursor_row < 1 ||
        surface.cursor_column > TEXT_COLUMNS || surface.cursor_row > TEXT_ROWS)
        return false;
    width = config.cell_width;
    height = config.cell_height;
    // Column 80 with 9-pixel cells starts at 79 * 9 = 711, the last cell of a 720-pixel row.
    x = static_cast<int16_t>((surface.cursor_column - 1) * width);
    y = static_cast<int16_t>((surface.cursor_row - 1) * height);
    return true;
}

}  // namespace pc
