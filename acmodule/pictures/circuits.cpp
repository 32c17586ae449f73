// circuits - the crude tone control (an RC network feeding an amplifier),
// the same with a switch across its capacitor, and the series bandpass loop.
#include "display/colours.h"
#include "draw/symbols.h"
#include "pictures/illustrations.h"
#include "pictures/steps.h"

using namespace picture_steps;

namespace {

// The filter switch is the tone control on a taller panel with an open
// switch across the capacitor, drawn between the capacitor's two plates.
struct ToneVariant {
    int16_t panel_top;
    bool switch_across;
};
constexpr ToneVariant tone_control = {250, false};
constexpr ToneVariant filter_switch = {300, true};

constexpr Step source_to_first_plate[] = {
    line(220, 190, 260, 190, RED),
    line(260, 200, 260, 180, RED),
};

constexpr Step capacitor_switch[] = {
    line(230, 190, 230, 220, BLACK),
    line(230, 220, 250, 220, BLACK),
    line(250, 220, 280, 240, BLACK),     // the raised blade
    line(280, 220, 300, 220, BLACK),
    line(300, 220, 300, 190, BLACK),
};

constexpr Step second_plate_onwards[] = {
    line(270, 200, 270, 180, RED),
    line(270, 190, 310, 190, RED),
    symbol(draw_resistor_v, 310, 190, 100, RED),
    line(310, 90, 220, 90, RED),
    line(350, 160, 270, 120, RED),     // the arrow that makes the resistor variable
    line(350, 160, 330, 160, RED),
    line(339, 146, 349, 160, RED),
    line(310, 190, 410, 190, RED),
    symbol(draw_amplifier, 440, 140, 100, BLACK),
    line(410, 190, 410, 160, RED),     // upper input
    line(410, 160, 440, 160, RED),
    line(310, 90, 410, 90, RED),       // lower input
    line(410, 120, 410, 90, RED),
    line(410, 120, 440, 120, RED),
    line(540, 140, 590, 140, BLACK),     // output
    line(490, 115, 490, 95, BLACK),      // ground under the triangle
    line(480, 95, 500, 95, BLACK),
    line(500, 95, 497, 85, BLACK),
    line(490, 95, 487, 85, BLACK),
    line(480, 94, 477, 84, BLACK),
    ellipse(200, 159, 240, 119, RED),  // the source
    line(220, 119, 220, 89, RED),
    line(220, 160, 220, 190, RED),
    arc(210, 140, 220, 140, 215, 150, RED),
    arc(220, 140, 230, 140, 225, 130, RED),
};

void draw_tone_circuit(const ToneVariant& variant, int16_t x, int16_t y) {
    draw_step(panel(150, variant.panel_top, 650, 50, LIGHT_GREY), x, y);
    draw_steps(source_to_first_plate, x, y);
    if (variant.switch_across) draw_steps(capacitor_switch, x, y);
    draw_steps(second_plate_onwards, x, y);
}

// A source marked E in series with C, L and R; red leads across the resistor.
constexpr Step bandpass_circuit[] = {
    panel(200, 300, 700, 50, LIGHT_GREY),
    ellipse(250, 170, 290, 130, BLACK),
    line(270, 170, 270, 190, BLACK),
    line(270, 190, 290, 190, BLACK),
    symbol(draw_capacitor_h, 290, 190, 100, BLACK),
    symbol(draw_inductor_h, 390, 190, 100, BLACK),
    line(490, 190, 510, 190, BLACK),
    symbol(draw_resistor_v, 510, 190, 100, BLACK),
    line(510, 90, 270, 90, BLACK),
    line(270, 90, 270, 130, BLACK),
    label("E", 260, 160, 5, BLACK),
    label("C", 330, 240, 5, BLACK),
    label("L", 430, 240, 5, BLACK),
    label("R", 550, 160, 5, BLACK),
    line(530, 190, 610, 190, RED),
    line(610, 90, 530, 90, RED),
    label("Er", 620, 160, 5, BLACK),
};

}  // namespace

void pic_tone_control(int16_t x, int16_t y) { draw_tone_circuit(tone_control, x, y); }
void pic_filter_switch(int16_t x, int16_t y) { draw_tone_circuit(filter_switch, x, y); }
void pic_bandpass_circuit(int16_t x, int16_t y) { draw_steps(bandpass_circuit, x, y); }
