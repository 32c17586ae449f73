// components - how a capacitor is built and what capacitors are used for,
// and how an inductor is built.
#include "draw/symbols.h"
#include "pictures/illustrations.h"
#include "pictures/steps.h"

using namespace picture_steps;

namespace {

constexpr uint8_t IN_COLOUR_MODES = IN_EGA | IN_VGA;

// Two solid plates with the insulating material between them pointed out,
// and a list of common types.  The material shows red only where there is red.
constexpr Step capacitor_types[] = {
    panel(70, 270, 370, 50, 7),
    box(160, 220, 170, 80, 0),
    box(180, 220, 190, 80, 0),
    line(90, 150, 160, 150, 0),
    line(190, 150, 270, 150, 0),
    fill(185, 170, 0, 0, 0),
    fill(165, 145, 0, 0, 0),
    line(170, 220, 180, 220, 0),     // the gap closed at top and bottom
    line(180, 80, 170, 80, 0),
    only_in(IN_COLOUR_MODES, fill(175, 95, 0, 4, 0)),
    line(175, 225, 175, 250, 4),     // the pointer with its arrowhead
    line(175, 225, 170, 235, 4),
    line(175, 225, 180, 235, 4),
    line(175, 250, 225, 250, 4),
    label("Insulating", 235, 265, 4, 0),
    label("material", 235, 235, 4, 0),
    panel(450, 290, 690, 60, 4),
    label("Electrolytic", 470, 240, 4, 14),
    label("Mylar", 470, 190, 4, 14),
    label("Polypropylene", 470, 140, 4, 14),
    panel(480, 310, 750, 260, 3),    // over the top of the red panel
    label("Some common types", 490, 300, 4, 0),
};

// Storage, DC blocking and frequency selection side by side in one solid
// grey box, parted by red lines.
constexpr Step capacitor_uses[] = {
    box(30, 300, 770, 30, 7),
    fill(750, 50, 0, 7, 7),
    // storage
    line(70, 190, 110, 190, 0),
    line(110, 190, 110, 160, 0),
    line(100, 160, 120, 160, 0),
    line(100, 150, 120, 150, 0),
    line(110, 150, 110, 110, 0),
    line(110, 190, 150, 190, 0),
    symbol(draw_ground, 110, 110, 50, 0),
    // DC blocking: an amplifier's output through the capacitor to a resistor
    line(320, 140, 320, 170, 0),
    line(320, 140, 320, 110, 0),
    line(320, 110, 370, 140, 0),
    line(320, 170, 370, 140, 0),
    line(370, 140, 390, 140, 0),
    line(390, 150, 390, 130, 0),
    line(400, 130, 400, 150, 0),
    line(400, 140, 430, 140, 0),
    line(430, 140, 430, 120, 0),
    symbol(draw_resistor_v, 430, 120, 50, 0),
    symbol(draw_ground, 430, 70, 50, 0),
    // frequency selective
    line(570, 190, 610, 190, 0),
    line(610, 200, 610, 180, 0),
    line(620, 200, 620, 180, 0),
    line(620, 190, 660, 190, 0),
    symbol(draw_inductor_h, 660, 190, 50, 0),
    line(710, 190, 730, 190, 0),
    line(730, 190, 730, 160, 0),
    symbol(draw_resistor_v, 730, 160, 50, 0),
    line(730, 110, 730, 90, 0),
    symbol(draw_ground, 730, 90, 50, 0),
    line(530, 300, 530, 30, 4),
    line(280, 30, 280, 300, 4),
    label("STORAGE", 60, 270, 6, 4),
    label("BLOCK DC", 290, 270, 6, 4),
    label("Frequency selective", 550, 270, 4, 4),
    line(370, 150, 370, 210, 4),     // pointing down at the amplifier's output
    line(370, 150, 365, 160, 4),
    line(370, 150, 375, 160, 4),
    line(370, 210, 385, 210, 4),
    label("6 VDC", 395, 220, 4, 4),
    line(440, 140, 450, 145, 4),     // pointing left at the node after the capacitor
    line(440, 140, 450, 135, 4),
    line(445, 140, 465, 140, 4),
    label("0 VDC", 460, 125, 4, 4),
};

// The same three uses, simpler, straight on the working area.
constexpr Step capacitor_uses_low[] = {
    // storage
    line(60, 170, 240, 170, 0),
    line(150, 170, 150, 140, 0),
    line(140, 140, 160, 140, 0),
    line(140, 130, 160, 130, 0),
    line(150, 130, 150, 90, 0),
    symbol(draw_ground, 150, 90, 50, 0),
    label("Storage", 170, 110, 4, 0),
    // DC blocking
    line(300, 170, 330, 170, 0),
    symbol(draw_amplifier, 330, 170, 50, 0),
    line(380, 170, 400, 170, 0),
    line(400, 180, 400, 160, 0),
    line(410, 180, 410, 160, 0),
    line(410, 170, 440, 170, 0),
    line(440, 170, 440, 150, 0),
    symbol(draw_resistor_v, 440, 150, 80, 0),
    line(440, 70, 440, 60, 0),
    symbol(draw_ground, 440, 60, 50, 0),
    label("Blocking DC", 380, 220, 4, 0),
    // frequency selective: a capacitor feeding a loudspeaker
    line(530, 170, 620, 170, 0),
    line(620, 180, 620, 160, 0),
    line(630, 180, 630, 160, 0),
    line(630, 170, 660, 170, 0),
    line(660, 170, 660, 130, 0),
    box(650, 130, 670, 110, 0),      // the magnet
    line(670, 130, 680, 150, 0),     // the cone
    line(680, 100, 680, 90, 0),
    line(680, 150, 680, 90, 0),
    line(680, 90, 670, 110, 0),
    line(660, 110, 660, 70, 0),
    line(660, 70, 530, 70, 0),
    label("Frequency", 530, 160, 4, 0),
    label("Selective", 530, 120, 4, 0),
    label("Energy", 170, 140, 4, 0),
};

// Seven turns of wire on a red core, with the two things that set its
// inductance pointed out.
constexpr Step core[] = {
    box(240, 190, 430, 130, 4),
    only_in(IN_COLOUR_MODES, fill(410, 140, 0, 4, 4)),
};

constexpr Step coil_ends_and_names[] = {
    line(340, 190, 340, 220, 14),
    line(340, 220, 510, 220, 14),
    line(280, 130, 280, 100, 14),
    line(280, 100, 120, 100, 14),
    panel(70, 240, 240, 200, 3),
    label("Number of turns", 80, 230, 4, 0),
    panel(470, 160, 680, 110, 3),
    label("Core Material", 480, 150, 4, 0),
    line(440, 180, 490, 180, 15),    // a white arrow from the name to the core
    line(490, 180, 490, 160, 15),
    line(440, 180, 450, 185, 15),
    line(440, 180, 450, 175, 15),
};

void draw_inductor_construction(int16_t x, int16_t y) {
    draw_steps(core, x, y);
    for (int i = 0; i < 7; ++i) {
        const int16_t turn = static_cast<int16_t>(280 + 10 * i);
        draw_step(arc(turn, 130, turn, 190, static_cast<int16_t>(turn - 10), 160, 14), x, y);
    }
    draw_steps(coil_ends_and_names, x, y);
}

}  // namespace

void pic_capacitor_types(int16_t x, int16_t y) { draw_steps(capacitor_types, x, y); }
void pic_capacitor_uses(int16_t x, int16_t y) { draw_steps(capacitor_uses, x, y); }
void pic_capacitor_uses_low(int16_t x, int16_t y) { draw_steps(capacitor_uses_low, x, y); }
void pic_inductor_construction(int16_t x, int16_t y) { draw_inductor_construction(x, y); }
