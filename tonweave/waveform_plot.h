// waveform_plot - every plotted entry of the sine table and their sum, in
// graphics mode, over one period of the lowest frequency.
//
// Plot units are 640 x 480, origin top left, y downwards; they are scaled to
// the plot resolution found at start.
#pragma once

#include <cstdint>

#include "sine_table.h"

constexpr int16_t PLOT_COLUMNS = 430;   // one period of the lowest frequency

// The whole plot: graphics on, picture (written to the export files asked
// for), the sum sounding until Enter, text mode again.  Nothing when command_number is 99 or nothing is plotted.
void plot_waveforms();
// The picture alone, onto a graphics mode that is already set.
void draw_waveforms();
// "Graphics error: " (as the language says it) and the message for graph_error below the cursor's row,
// then a wait for Enter.
void report_graphics_error();

void plot_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour);
void plot_point(int16_t x, int16_t y, int16_t colour);

// Plot units to pixels, rounding halves away from zero.
int16_t scale_x(int16_t x);
int16_t scale_y(int16_t y);

// The sine of one entry at column j (1 to 430), the phase shifting the time
// axis by phase / 360 of the window before the frequency ratio applies.
double component_sine(const SineEntry& entry, int16_t column);
// The plot row of a curve value: 1 reaches the frame's bottom edge.
int16_t curve_y(double value);
// The value of every plotted entry summed at column j.
double sum_value(int16_t column);

struct PlotColours {
    int16_t background;
    int16_t frame;
    int16_t component;
    int16_t sum;
};
PlotColours plot_colours(int16_t mode);
