/*
 * Draws the plotted entries and their sum pixel by pixel in 640 x 480 units, which scale_x and
 * scale_y turn into pixels last. plot_waveforms sets the order: find_lowest_frequency must run
 * before any drawing, since component_sine divides by lowest_frequency, and the graphics mode must
 * be on before draw_waveforms. The description and the export come while the picture is still up,
 * then the sound runs until Enter.
 */
#include "waveform_plot.h"

#include <cmath>
#include <numbers>

#include "number_input.h"
#include "platform/graphics_driver.h"
#include "platform/language.h"
#include "platform/palette.h"
#include "platform/raster.h"
#include "platform/screen_description.h"
#include "platform/textscreen.h"
#include "platform/trace.h"
#include "plot_export.h"
#include "screen_words.h"
#include "sum_sound.h"

namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;

// The frame, and the centre line halfway down it, in plot units.
constexpr int16_t FRAME_LEFT = 100;
constexpr int16_t FRAME_TOP = 124;
// FRAME_LEFT plus PLOT_COLUMNS, so the last column falls on the right edge.
constexpr int16_t FRAME_RIGHT = 530;
constexpr int16_t FRAME_BOTTOM = 336;
// Midway between 124 and 336, which both lie HALF_HEIGHT from it.
constexpr int16_t CENTRE_Y = 230;
constexpr double HALF_HEIGHT = 106;   // amplitude 10 reaches the frame's edges
constexpr double FULL_AMPLITUDE = 10;

using pc::BLACK;
using pc::RED;
using pc::LIGHT_BLUE;
using pc::WHITE;

constexpr int16_t HERCULES_MODE = 0;
constexpr int16_t CGA_MODE = 4;

}  // namespace

void report_graphics_error() {
    pc::end_line();
    pc::end_line();
    pc::move_cursor(5, pc::cursor_row());
    // TRANSLATORS: the plot cannot be drawn; %s is the graphics driver's message, translated among these screen texts.
    const std::string said = pc::fill(pc::tr("screen", "Graphics error: %s"), {pc::graphics_error_message(graph_error)});
    pc::write_string(said);
    pc::end_line();
    pc::describe_event(pc::utf8_of_cells(said));
    pc::read_line(LINE_LIMIT);
}

PlotColours plot_colours(int16_t mode) {
    // Both modes get white for the curves and the frame alike, so colour does not tell the sum
    // from a component.
    if (mode == HERCULES_MODE || mode == CGA_MODE) return {BLACK, WHITE, WHITE, WHITE};
    return {LIGHT_BLUE, WHITE, RED, WHITE};
}

// Dividing by 640.0 keeps the fraction: at a plot_width of 320, x = 101 gives 50.5 and so 51.
int16_t scale_x(int16_t x) { return static_cast<int16_t>(std::round(x * (plot_width / 640.0))); }

int16_t scale_y(int16_t y) { return static_cast<int16_t>(std::round(y * (plot_height / 480.0))); }

double component_sine(const SineEntry& entry, int16_t column) {
    // With 440 Hz the lowest, 1320 Hz has ratio 3. A phase of 90 moves it by a quarter of the
    // window, which the ratio makes 0.75 of a turn.
    const double ratio = entry.frequency / lowest_frequency;
    return std::sin((column / static_cast<double>(PLOT_COLUMNS) + entry.phase / 360.0) * TWO_PI * ratio);
}

// Nothing is clamped: 1 gives 336, but a sum of 2 gives 442, below the frame.
int16_t curve_y(double value) { return static_cast<int16_t>(std::round(HALF_HEIGHT * value) + CENTRE_Y); }

double sum_value(int16_t column) {
    // Subtracting turns the curve over, since rows grow downwards: amplitude 5 at sine 1 adds
    // -0.5, which alone is row 177.
    double value = 0;
    for (const SineEntry& entry : sine_table)
        if (is_plotted(entry)) value = value - (entry.amplitude / FULL_AMPLITUDE) * component_sine(entry, column);
    return value;
}

void plot_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour) {
    pc::set_color(colour);
    pc::draw_line(scale_x(x1), scale_y(y1), scale_x(x2), scale_y(y2));
}

void plot_point(int16_t x, int16_t y, int16_t colour) {
    pc::set_color(colour);
    pc::set_pixel(scale_x(x), scale_y(y));
}

void draw_waveforms() {
    const PlotColours colours = plot_colours(graph_mode);
    pc::set_line_style(pc::LineStyle::solid);
    pc::set_background_colour(colours.background);
    plot_line(FRAME_LEFT, FRAME_TOP, FRAME_LEFT, FRAME_BOTTOM, colours.frame);
    plot_line(FRAME_LEFT, FRAME_BOTTOM, FRAME_RIGHT, FRAME_BOTTOM, colours.frame);
    plot_line(FRAME_RIGHT, FRAME_BOTTOM, FRAME_RIGHT, FRAME_TOP, colours.frame);
    plot_line(FRAME_RIGHT, FRAME_TOP, FRAME_LEFT, FRAME_TOP, colours.frame);
    pc::set_line_style(pc::LineStyle::dotted);
    plot_line(FRAME_LEFT, CENTRE_Y, FRAME_RIGHT, CENTRE_Y, colours.frame);

    for (const SineEntry& entry : sine_table) {
        if (!is_plotted(entry)) continue;
        for (int16_t column = 1; column <= PLOT_COLUMNS; ++column) {
            double value = -(entry.amplitude / FULL_AMPLITUDE) * component_sine(entry, column);
            plot_point(static_cast<int16_t>(FRAME_LEFT + column), curve_y(value), colours.component);
        }
    }
    // Drawn last, so the sum covers component pixels it shares.
    for (int16_t column = 1; column <= PLOT_COLUMNS; ++column)
        plot_point(static_cast<int16_t>(FRAME_LEFT + column), curve_y(sum_value(column)), colours.sum);
}

void plot_waveforms() {
    if (command_number == COMMAND_STOP) return;
    find_lowest_frequency();
    if (!can_plot) return;
    graph_error = pc::init_graphics(graph_driver, graph_mode, "");
    if (graph_error != pc::GRAPHICS_OK) {
        // The wait for Enter is in here, so the message can be read before close_graphics runs.
        report_graphics_error();
        pc::close_graphics();
        return;
    }
    draw_waveforms();
    pc::describe_screen(plot_words());
    export_plot();
    start_sum_sound();
    pc::read_line(LINE_LIMIT);
    stop_sum_sound();
    pc::close_graphics();
}
