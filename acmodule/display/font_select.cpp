// select_font: the size class becomes an option string for the display mode;
// the font is set only when the current one has another height.
#include "display/font_select.h"

#include <string>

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

// size class 1..6 -> effective class; the VGA mode takes the class as it is
constexpr int16_t remap_cga[6] = {1, 1, 1, 2, 3, 4};
constexpr int16_t remap_hercules_ega[6] = {1, 1, 2, 3, 4, 5};

// 0 when the class names no suffix: only the VGA mode passes such a class through.
// The lower modes clamp a class outside 1..6 to the nearest end.
int16_t effective_class(int16_t size_class) {
    if (display_mode == MODE_VGA) return size_class >= 1 && size_class <= 6 ? size_class : 0;
    int16_t clamped = size_class < 1 ? 1 : size_class > 6 ? 6 : size_class;
    return display_mode == MODE_CGA ? remap_cga[clamped - 1] : remap_hercules_ega[clamped - 1];
}

}  // namespace

void select_font(int16_t size_class) {
    std::string options = "t'tms rmn'";
    const int16_t current_height = pc::font_height();
    const int16_t effective = effective_class(size_class);
    // Without a suffix there is no height to compare: the face alone is set.
    if (effective != 0) {
        options += size_suffixes[effective - 1].suffix;
        if (current_height == size_suffixes[effective - 1].height) return;
    }
    pc::set_font(options);
}
