// The mapping of design units to the pixels of the display mode.
#include "display/design_units.h"

#include "platform/raster.h"

int16_t screen_max_x = 0;
int16_t screen_max_y = 0;
double scale_x = 0.0;
double scale_y = 0.0;

void init_scaling() {
    pc::VideoConfig config = pc::video_config();
    screen_max_x = static_cast<int16_t>(config.width - 1);
    screen_max_y = static_cast<int16_t>(config.height - 1);
    scale_x = screen_max_x / 800.0;
    scale_y = screen_max_y / 600.0;
}

// The products are formed in extended precision: x 800 in a 640-pixel mode
// lies just below column 639 and must truncate to 638.  Without SSE3 the
// PC's floating-point unit truncates only after a change of its rounding
// mode, for each conversion, and that stall costs more than all the rest of
// a mapping; with it, the same truncation is one instruction.  The
// processor's own picks the version when the program is loaded.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__ELF__)
#define TRUNCATING [[gnu::target_clones("sse3", "default")]]
#else
#define TRUNCATING
#endif

TRUNCATING int16_t to_screen_x(int16_t x) {
    return static_cast<int16_t>(static_cast<long double>(x) * static_cast<long double>(scale_x));
}

TRUNCATING int16_t to_screen_y(int16_t y) {
    return static_cast<int16_t>(static_cast<long double>(screen_max_y) -
                                static_cast<long double>(y) * static_cast<long double>(scale_y));
}
