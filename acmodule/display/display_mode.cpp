/*
 * Finds the display mode for the platform's adapter in a small table, or 0 when the adapter has no
 * entry; storing the result in display_mode is left to the caller.
 */
#include "display/display_mode.h"

int16_t display_mode = 0;

namespace {

struct AdapterMode {
    pc::Adapter adapter;
    int16_t mode;
};

// adapter              display mode
constexpr AdapterMode adapter_modes[] = {
    {pc::Adapter::vga, MODE_VGA},
    {pc::Adapter::ega, MODE_EGA},
    {pc::Adapter::cga, MODE_CGA},
    {pc::Adapter::mcga, MODE_CGA},
    {pc::Adapter::hercules, MODE_HERCULES},
};

}  // namespace

int16_t choose_display_mode() {
    for (const AdapterMode& entry : adapter_modes)
        if (entry.adapter == pc::adapter()) return entry.mode;
    return 0;
}
