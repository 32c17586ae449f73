// select_font: the size class becomes an option string for the display mode;
// the font is set only when the current one has another height.
#include "display/font_select.h"

#include <cstring>

#include "display/display_mode.h"
#include "platform/fonts.h"

namespace {

struct SizeSuffix {
    const char* suffix;
    int16_t height;
};

// effective class 1..6
constexpr SizeSuffix size_suffixes[6] = {
    {"h10w5b", 10}, {"h12w6b", 12}, {"h15w8b", 15}, {"h16w9b", 16}, {"h20w12b", 20}, {"h26w20b", 26},
};

// size class 1..6 -> effective class; mode 18 takes the class as it is
constexpr int16_t remap_mode_6[6] = {1, 1, 1, 2, 3, 4};
constexpr int16_t remap_modes_8_16[6] = {1, 1, 2, 3, 4, 5};

// 0 when the class names no suffix: only mode 18 passes such a class through.
// The lower modes clamp a class outside 1..6 to the nearest end.
int16_t effective_class(int16_t size_class) {
    if (display_mode == 18) return size_class >= 1 && size_class <= 6 ? size_class : 0;
    int16_t clamped = size_class < 1 ? 1 : size_class > 6 ? 6 : size_class;
    return display_mode == 6 ? remap_mode_6[clamped - 1] : remap_modes_8_16[clamped - 1];
}

}  // namespace

void select_font(int16_t size_class) {
    char options[24] = "t'tms rmn'";
    int16_t current_height = pc::font_height();
    int16_t effective = effective_class(size_class);
    // Without a suffix there is no height to compare: the face alone is set.
    if (effective != 0) {
        std::strcat(options, size_suffixes[effective - 1].suffix);
        if (current_height == size_suffixes[effective - 1].height) return;
    }
    pc::set_font(options);
}
