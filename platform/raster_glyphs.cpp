// raster_glyphs - bitmaps painted in the current colour: the letters of the
// bitmap fonts, and the opaque character cells written on a graphics screen.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "cell_font.h"
#include "raster.h"
#include "raster_surface.h"
#include "trace.h"

namespace pc {

using namespace surface_detail;

void write_cells(const std::string& text) {
    ensure_initialised();
    ++surface.generation;
    if (tracing()) {
        trace("cells " + std::to_string(surface.text_row) + " " + std::to_string(surface.text_column) +
              " " + quoted(utf8_of_cells(text)));
    }
    const VideoConfig& config = surface.config;
    const int row = surface.text_row - 1;
    if (config.text) {
        for (char c : text) {
            const int column = surface.text_column++ - 1;
            if (row >= 0 && row < TEXT_ROWS && column >= 0 && column < TEXT_COLUMNS)
                surface.cells[row * TEXT_COLUMNS + column] = Cell{static_cast<uint8_t>(c), 0x07};
        }
        return;
    }
    const CellFont& font = cell_font(config.cell_height);
    const int cell_width = config.cell_width, cell_height = config.cell_height;
    const int top = row * cell_height;
    const bool row_on_screen = top >= 0 && top + cell_height <= config.height;
    const uint8_t ink = highest_colour();
    // The column in a local: the cells' stores might otherwise alias it.
    int16_t column = surface.text_column;
    for (char c : text) {
        const int left = (column++ - 1) * cell_width;
        const auto ch = static_cast<uint8_t>(c);
        if (row_on_screen && left >= 0 && left + cell_width <= config.width) {
            draw_cell(pixel_at(left, top), config.width, font, cell_width, cell_height, ch, ink, 0, false);
            continue;
        }
        // A cell across the screen's edge is drawn aside and clipped.
        uint8_t cell[SCRATCH_CELL_PIXELS];
        draw_cell(cell, cell_width, font, cell_width, cell_height, ch, ink, 0, false);
        for (int gy = 0; gy < cell_height; ++gy)
            for (int gx = 0; gx < cell_width; ++gx) put(left + gx, top + gy, cell[gy * cell_width + gx]);
    }
    surface.text_column = column;
}

void paint_bits(const uint8_t* rows, int row_bytes, int width, int height, int x, int y) {
    ensure_initialised();
    ++surface.generation;
    const int screen_width = surface.config.width;
    // Most glyphs lie wholly on the screen, groups of eight and all.
    const int bytes = (width + 7) / 8;
    if (x >= 0 && y >= 0 && x + bytes * 8 <= screen_width && y + height <= surface.config.height && width > 0) {
        const auto last_keep = static_cast<uint8_t>(0xFF << ((8 - (width & 7)) & 7));
        const uint64_t ink = eight_of(surface.colour);
        uint8_t* out = surface.pixels.data() + static_cast<size_t>(y) * screen_width + x;
        if (bytes == 1) {   // most letters
            for (int row = 0; row < height; ++row, rows += row_bytes, out += screen_width)
                if (const uint8_t byte = *rows & last_keep) blend8(out, byte, ink);
            return;
        }
        for (int row = 0; row < height; ++row, rows += row_bytes, out += screen_width) {
            for (int b = 0; b < bytes - 1; ++b)
                if (rows[b]) blend8(out + b * 8, rows[b], ink);
            if (const uint8_t byte = rows[bytes - 1] & last_keep) blend8(out + (bytes - 1) * 8, byte, ink);
        }
        return;
    }
    // The bitmap's columns [left, right) and rows [top, bottom) on the screen.
    const int left = std::max(0, -x), right = std::min(width, screen_width - x);
    const int top = std::max(0, -y), bottom = std::min(height, surface.config.height - y);
    if (left >= right || top >= bottom) return;
    const int first_byte = left / 8, end_byte = (right + 7) / 8;
    const uint8_t colour = surface.colour;
    const uint64_t ink = eight_of(colour);
    // Locals, since every pixel store may alias the surface's fields.
    uint8_t* const pixels = surface.pixels.data();
    const std::ptrdiff_t stride = screen_width;
    // A column of bytes at a time: eight pixels wide, and whole unless it
    // reaches over a side of the screen.
    for (int b = first_byte; b < end_byte; ++b) {
        uint8_t keep = 0xFF;
        if (b == first_byte) keep &= static_cast<uint8_t>(0xFF >> (left & 7));
        if (b == end_byte - 1) keep &= static_cast<uint8_t>(0xFF << ((8 - (right & 7)) & 7));
        const uint8_t* column = rows + static_cast<size_t>(top) * row_bytes + b;
        const int group_x = x + b * 8;
        std::ptrdiff_t at = (y + top) * stride + group_x;
        if (group_x >= 0 && group_x + 8 <= screen_width) {
            for (int row = top; row < bottom; ++row, column += row_bytes, at += stride)
                if (const uint8_t byte = *column & keep) blend8(pixels + at, byte, ink);
            continue;
        }
        for (int row = top; row < bottom; ++row, column += row_bytes, at += stride) {
            const uint8_t byte = *column & keep;
            for (int bit = 0; bit < 8; ++bit)
                if ((byte >> (7 - bit)) & 1) pixels[at + bit] = colour;
        }
    }
}

int paint_glyphs(const Glyph* font, std::string_view text, int x, int y) {
    ensure_initialised();
    const int screen_width = surface.config.width, screen_height = surface.config.height;
    uint8_t* const pixels = surface.pixels.data();
    const uint64_t ink = eight_of(surface.colour);
    bool painted = false;
    int pen = x;
    // Letters lie wholly on the screen, groups of eight and all, but for a
    // few that are painted as any bitmap is.
    for (const char c : text) {
        const Glyph& glyph = font[static_cast<uint8_t>(c)];
        const int left = pen + glyph.left, top = y + glyph.top;
        const int count = glyph.count, bytes = (glyph.width + 7) / 8;
        pen += glyph.advance;
        if (count <= 0) continue;
        painted = true;
        if (bytes <= 0 || left < 0 || top < 0 || left + bytes * 8 > screen_width || top + count > screen_height) {
            paint_bits(glyph.rows, glyph.row_bytes, glyph.width, count, left, top);
            continue;
        }
        const auto keep = static_cast<uint8_t>(0xFF << ((8 - (glyph.width & 7)) & 7));
        const uint8_t* rows = glyph.rows;
        const std::ptrdiff_t row_bytes = glyph.row_bytes;
        uint8_t* out = pixels + static_cast<std::ptrdiff_t>(top) * screen_width + left;
        uint8_t* const end = out + static_cast<std::ptrdiff_t>(count) * screen_width;
        // Inked rows are rarely blank: a test of each would cost more than it saves.
        if (bytes == 1) {   // most letters
            for (; out != end; rows += row_bytes, out += screen_width) blend8(out, *rows & keep, ink);
            continue;
        }
        for (; out != end; rows += row_bytes, out += screen_width) {
            for (int b = 0; b < bytes - 1; ++b) blend8(out + b * 8, rows[b], ink);
            blend8(out + (bytes - 1) * 8, rows[bytes - 1] & keep, ink);
        }
    }
    if (painted) ++surface.generation;
    return pen;
}

}  // namespace pc
