// circuits - the crude tone control (an RC network feeding an amplifier),
// the same with a switch across its capacitor, and the series bandpass loop.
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
    line(220, 190, 260, 190, 4),
    line(260, 200, 260, 180, 4),
};

constexpr Step capacitor_switch[] = {
    line(230, 190, 230, 220, 0),
    line(230, 220, 250, 220, 0),
    line(250, 220, 280, 240, 0),     // the raised blade
    line(280, 220, 300, 220, 0),
    line(300, 220, 300, 190, 0),
};

constexpr Step second_plate_onwards[] = {
    line(270, 200, 270, 180, 4),
    line(270, 190, 310, 190, 4),
    symbol(draw_resistor_v, 310, 190, 100, 4),
    line(310, 90, 220, 90, 4),
    line(350, 160, 270, 120, 4),     // the arrow that makes the resistor variable
    line(350, 160, 330, 160, 4),
    line(339, 146, 349, 160, 4),
    line(310, 190, 410, 190, 4),
    symbol(draw_amplifier, 440, 140, 100, 0),
    line(410, 190, 410, 160, 4),     // upper input
    line(410, 160, 440, 160, 4),
    line(310, 90, 410, 90, 4),       // lower input
    line(410, 120, 410, 90, 4),
    line(410, 120, 440, 120, 4),
    line(540, 140, 590, 140, 0),     // output
    line(490, 115, 490, 95, 0),      // ground under the triangle
    line(480, 95, 500, 95, 0),
    line(500, 95, 497, 85, 0),
    line(490, 95, 487, 85, 0),
    line(480, 94, 477, 84, 0),
    ellipse(200, 159, 240, 119, 4),  // the source
    line(220, 119, 220, 89, 4),
    line(220, 160, 220, 190, 4),
    arc(210, 140, 220, 140, 215, 150, 4),
    arc(220, 140, 230, 140, 225, 130, 4),
};

void draw_tone_circuit(const ToneVariant& variant, int16_t x, int16_t y) {
    draw_step(panel(150, variant.panel_top, 650, 50, 7), x, y);
    draw_steps(source_to_first_plate, x, y);
    if (variant.switch_across) draw_steps(capacitor_switch, x, y);
    draw_steps(second_plate_onwards, x, y);
}

// A source marked E in series with C, L and R; red leads across the resistor.
constexpr Step bandpass_circuit[] = {
    panel(200, 300, 700, 50, 7),
    ellipse(250, 170, 290, 130, 0),
    line(270, 170, 270, 190, 0),
    line(270, 190, 290, 190, 0),
    symbol(draw_capacitor_h, 290, 190, 100, 0),
    symbol(draw_inductor_h, 390, 190, 100, 0),
    line(490, 190, 510, 190, 0),
    symbol(draw_resistor_v, 510, 190, 100, 0),
    line(510, 90, 270, 90, 0),
    line(270, 90, 270, 130, 0),
    label("E", 260, 160, 5, 0),
    label("C", 330, 240, 5, 0),
    label("L", 430, 240, 5, 0),
    label("R", 550, 160, 5, 0),
    line(530, 190, 610, 190, 4),
    line(610, 90, 530, 90, 4),
    label("Er", 620, 160, 5, 0),
};

}  // namespace

void pic_tone_control(int16_t x, int16_t y) { draw_tone_circuit(tone_control, x, y); }
void pic_filter_switch(int16_t x, int16_t y) { draw_tone_circuit(filter_switch, x, y); }
void pic_bandpass_circuit(int16_t x, int16_t y) { draw_steps(bandpass_circuit, x, y); }
