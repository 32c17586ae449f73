// raster_arcs - the outline of an ellipse in its box.
#include <algorithm>
#include <cmath>

#include "raster.h"
#include "raster_surface.h"

namespace pc {

using namespace surface_detail;

// Each column and each row of the box gets its two outline points, computed
// in doubled coordinates about the box centre and mirrored, so the outline is
// closed, symmetric and never leaves the box.
void ellipse(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    ensure_initialised();
    ++surface.generation;
    const int left = std::min(x0, x1), right = std::max(x0, x1);
    const int top = std::min(y0, y1), bottom = std::max(y0, y1);
    const int width2 = right - left, height2 = bottom - top;
    const uint8_t colour = surface.colour;
    // Nearest point on the near side of the centre for a doubled offset.
    auto near_edge = [](int low, int high, int offset2, int radius2, int other2) {
        double ratio = radius2 == 0 ? 0.0 : static_cast<double>(offset2) / radius2;
        double extent2 = other2 * std::sqrt(std::max(0.0, 1.0 - ratio * ratio));
        return static_cast<int>(std::floor((low + high - extent2) / 2.0 + 0.5));
    };
    for (int x = left; x <= right; ++x) {
        int upper = near_edge(top, bottom, 2 * x - (left + right), width2, height2);
        put(x, upper, colour);
        put(x, top + bottom - upper, colour);
    }
    for (int y = top; y <= bottom; ++y) {
        int leftmost = near_edge(left, right, 2 * y - (top + bottom), height2, width2);
        put(leftmost, y, colour);
        put(left + right - leftmost, y, colour);
    }
}

}  // namespace pc
