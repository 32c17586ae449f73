// The display mode acmodule draws in, chosen once from the adapter.
#pragma once

#include <cstdint>

#include "platform/raster.h"

// The four modes the pictures are drawn for.
constexpr int16_t MODE_CGA = pc::MODE_CGA_HI;        // 640 x 200, CGA and MCGA
constexpr int16_t MODE_HERCULES = pc::MODE_HERCULES; // 720 x 348
constexpr int16_t MODE_EGA = pc::MODE_EGA_HI;        // 640 x 350
constexpr int16_t MODE_VGA = pc::MODE_VGA_HI;        // 640 x 480
constexpr int16_t PAGE_MODES[] = {MODE_CGA, MODE_HERCULES, MODE_EGA, MODE_VGA};

// Each of the four with the adapter that shows it and that adapter's option
// name, for the tools that set up every mode in turn.
struct ModeOn {
    int16_t mode;
    pc::Adapter adapter;
    const char* name;
};
constexpr ModeOn PAGE_MODES_ON[] = {{MODE_CGA, pc::Adapter::cga, "cga"},
                                    {MODE_HERCULES, pc::Adapter::hercules, "hercules"},
                                    {MODE_EGA, pc::Adapter::ega, "ega"},
                                    {MODE_VGA, pc::Adapter::vga, "vga"}};

extern int16_t display_mode;   // one of the four once the screen is set up, 0 before

// The display mode for the adapter of the platform, 0 for an adapter without one.
int16_t choose_display_mode();

// The CGA and Hercules modes show only black and one lit colour.
inline bool two_colour_mode() { return display_mode == MODE_CGA || display_mode == MODE_HERCULES; }
