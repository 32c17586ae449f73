// Screen setup and design coordinates: 800 x 600 design units, origin at the
// bottom left, mapped to the pixels of the display mode by truncation.
#pragma once

#include <cstdint>

extern int16_t screen_max_x;
extern int16_t screen_max_y;
extern double scale_x;
extern double scale_y;

// The display mode for the adapter of the platform, 0 for an adapter without one.
int16_t choose_display_mode();
void init_scaling();
int16_t to_screen_x(int16_t x);
int16_t to_screen_y(int16_t y);
void draw_screen_frame();
void clear_text_area();
void clear_status_line();
