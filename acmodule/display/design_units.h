// Design coordinates: 800 x 600 design units, origin at the bottom left,
// mapped to the pixels of the display mode by truncation.
#pragma once

#include <cstdint>

extern int16_t screen_max_x;
extern int16_t screen_max_y;
extern double scale_x;
extern double scale_y;

// Takes the mapping from the video mode that is set.
void init_scaling();
int16_t to_screen_x(int16_t x);
int16_t to_screen_y(int16_t y);
