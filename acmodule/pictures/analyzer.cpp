// analyzer - a pink noise generator feeding an amplifier feeding a
// real-time analyser, and the analyser's bar display.
#include "display/colours.h"
#include "draw/symbols.h"
#include "pictures/illustrations.h"
#include "pictures/steps.h"

using namespace picture_steps;

namespace {

constexpr Step analyzer_chain[] = {
    panel(100, 250, 700, 50, LIGHT_RED),
    box(150, 180, 210, 120, BLACK),      // the generator
    line(210, 150, 300, 150, BLACK),
    symbol(draw_amplifier, 300, 150, 100, BLACK),
    line(400, 150, 470, 150, BLACK),
    box(470, 180, 620, 120, BLACK),      // the analyser's case
    box(480, 170, 580, 130, BLACK),      // and its screen
};

// The screen has ten columns 10 wide from x 480; each column's bar is filled
// up to its top.
constexpr int16_t screen_left = 480;
constexpr int16_t column_width = 10;
constexpr int16_t column_tops[10] = {160, 155, 160, 155, 150, 155, 150, 145, 150, 155};

constexpr Step analyzer_labels[] = {
    box(590, 170, 610, 130, BLACK),      // the knob
    label("Pink Noise Generator", 110, 235, 4, BLACK),
    label("Amplifier", 255, 85, 4, BLACK),
    label("Real Time Analyser", 440, 215, 4, BLACK),
    // Checkerboard shading inside the generator, the amplifier and the case
    // round the screen; it leaves the checkerboard as the current fill mask.
    fill(195, 140, 1, LIGHT_GREY, BLACK),
    fill(315, 140, 1, LIGHT_GREY, BLACK),
    fill(475, 140, 1, LIGHT_GREY, BLACK),
};

void draw_analyzer_setup(int16_t x, int16_t y) {
    draw_steps(analyzer_chain, x, y);
    for (int i = 1; i < 10; ++i) {
        const int16_t divider = static_cast<int16_t>(screen_left + column_width * i);
        draw_step(line(divider, 130, divider, 170, BLACK), x, y);
    }
    for (int i = 0; i < 10; ++i) {
        const int16_t left = static_cast<int16_t>(screen_left + column_width * i);
        draw_step(line(left, column_tops[i], static_cast<int16_t>(left + column_width),
                       column_tops[i], BLACK),
                  x, y);
    }
    for (int i = 0; i < 10; ++i) {
        const int16_t middle = static_cast<int16_t>(screen_left + column_width * i + 5);
        draw_step(fill(middle, 140, 0, BLUE, BLACK), x, y);
    }
    draw_steps(analyzer_labels, x, y);
}

// Seven red bars 20 wide standing on the frame's bottom edge, each filled
// from a point inside it.
struct Bar {
    int16_t left, right, top;
    int16_t fill_x, fill_y;
};

constexpr Bar display_bars[] = {
    {280, 300, 170, 290, 70},
    {320, 340, 140, 330, 130},
    {360, 380, 120, 370, 100},
    {400, 420, 180, 410, 70},
    {440, 460, 170, 450, 160},
    {480, 500, 150, 490, 70},
    {520, 540, 120, 530, 70},
};

constexpr int16_t tick_heights[] = {180, 160, 140, 120, 100, 80};

void draw_analyzer_display(int16_t x, int16_t y) {
    draw_step(box(260, 200, 550, 60, WHITE), x, y);
    for (const Bar& bar : display_bars) {
        draw_step(box(bar.left, bar.top, bar.right, 60, RED), x, y);
        draw_step(fill(bar.fill_x, bar.fill_y, 0, RED, RED), x, y);
    }
    draw_step(label("Frequency", 340, 50, 4, BLACK), x, y);
    draw_step(label("Level", 180, 160, 4, BLACK), x, y);
    for (int16_t height : tick_heights) draw_step(line(255, height, 265, height, WHITE), x, y);
}

}  // namespace

void pic_analyzer_setup(int16_t x, int16_t y) { draw_analyzer_setup(x, y); }
void pic_analyzer_display(int16_t x, int16_t y) { draw_analyzer_display(x, y); }
