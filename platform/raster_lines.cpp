// raster_lines - straight lines, patterned lines and rectangles.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "raster.h"
#include "raster_surface.h"

namespace pc {

using namespace surface_detail;

namespace {

constexpr uint16_t SOLID_LINE = 0xFFFF;

// Both end points are drawn; the pattern's bit 15 goes to the first point.
// A solid row is one memset, and a line with both ends on the screen lies
// wholly on it, so only the others test each pixel.
void line(int x0, int y0, int x1, int y1, uint8_t colour, uint16_t pattern = SOLID_LINE) {
    const int width = surface.config.width;
    uint8_t* const pixels = surface.pixels.data();
    if (pattern == SOLID_LINE && y0 == y1) {
        const int left = std::max(std::min(x0, x1), 0), right = std::min(std::max(x0, x1), width - 1);
        if (y0 >= 0 && y0 < surface.config.height && left <= right)
            std::memset(pixels + static_cast<size_t>(y0) * width + left, colour, static_cast<size_t>(right - left + 1));
        return;
    }
    const bool inside = on_screen(x0, y0) && on_screen(x1, y1);
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (int step = 0;; ++step) {
        if (((pattern >> (15 - (step & 15))) & 1) && (inside || on_screen(x0, y0)))
            pixels[static_cast<size_t>(y0) * width + x0] = colour;
        if (x0 == x1 && y0 == y1) break;
        int twice = 2 * error;
        if (twice >= dy) { error += dy; x0 += sx; }
        if (twice <= dx) { error += dx; y0 += sy; }
    }
}

}  // namespace

void line_to(int16_t x, int16_t y) {
    ensure_initialised();
    ++surface.generation;
    line(surface.x, surface.y, x, y, surface.colour);
    surface.x = x;
    surface.y = y;
}

void pattern_line(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint16_t pattern) {
    ensure_initialised();
    ++surface.generation;
    line(x0, y0, x1, y1, surface.colour, pattern);
}

void rectangle(bool filled, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    ensure_initialised();
    ++surface.generation;
    int left = std::min(x0, x1), right = std::max(x0, x1);
    int top = std::min(y0, y1), bottom = std::max(y0, y1);
    if (!filled) {
        line(left, top, right, top, surface.colour);
        line(right, top, right, bottom, surface.colour);
        line(right, bottom, left, bottom, surface.colour);
        line(left, bottom, left, top, surface.colour);
        return;
    }
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, surface.config.width - 1);
    bottom = std::min(bottom, surface.config.height - 1);
    if (left > right) return;
    uint64_t mask;
    std::memcpy(&mask, surface.mask, sizeof mask);
    // A solid mask: a memset a row with nothing asked per row, which is what
    // keeps a page's background repaint cheap.
    if (mask == ~uint64_t{0}) {
        const size_t width = static_cast<size_t>(right - left + 1);
        for (int y = top; y <= bottom; ++y) std::memset(pixel_at(left, y), surface.colour, width);
        return;
    }
    for (int y = top; y <= bottom; ++y) fill_span(y, left, right);
}

}  // namespace pc
