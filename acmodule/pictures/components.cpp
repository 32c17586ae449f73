// components - how a capacitor is built and what capacitors are used for,
// and how an inductor is built.
#include "display/colours.h"
#include "draw/symbols.h"
#include "pictures/illustrations.h"
#include "pictures/steps.h"

using namespace picture_steps;

namespace {

constexpr uint8_t IN_COLOUR_MODES = IN_EGA | IN_VGA;

// Two solid plates with the insulating material between them pointed out,
// and a list of common types.  The material shows red only where there is red.
constexpr Step capacitor_types[] = {
    panel(70, 270, 370, 50, LIGHT_GREY),
    box(160, 220, 170, 80, BLACK),
    box(180, 220, 190, 80, BLACK),
    line(90, 150, 160, 150, BLACK),
    line(190, 150, 270, 150, BLACK),
    fill(185, 170, 0, BLACK, BLACK),
    fill(165, 145, 0, BLACK, BLACK),
    line(170, 220, 180, 220, BLACK),     // the gap closed at top and bottom
    line(180, 80, 170, 80, BLACK),
    only_in(IN_COLOUR_MODES, fill(175, 95, 0, RED, BLACK)),
    line(175, 225, 175, 250, RED),     // the pointer with its arrowhead
    line(175, 225, 170, 235, RED),
    line(175, 225, 180, 235, RED),
    line(175, 250, 225, 250, RED),
    label("Insulating", 235, 265, 4, BLACK),
    label("material", 235, 235, 4, BLACK),
    panel(450, 290, 690, 60, RED),
    label("Electrolytic", 470, 240, 4, YELLOW),
    label("Mylar", 470, 190, 4, YELLOW),
    label("Polypropylene", 470, 140, 4, YELLOW),
    panel(480, 310, 750, 260, CYAN),    // over the top of the red panel
    label("Some common types", 490, 300, 4, BLACK),
};

// Storage, DC blocking and frequency selection side by side in one solid
// grey box, parted by red lines.
constexpr Step capacitor_uses[] = {
    box(30, 300, 770, 30, LIGHT_GREY),
    fill(750, 50, 0, LIGHT_GREY, LIGHT_GREY),
    // storage
    line(70, 190, 110, 190, BLACK),
    line(110, 190, 110, 160, BLACK),
    line(100, 160, 120, 160, BLACK),
    line(100, 150, 120, 150, BLACK),
    line(110, 150, 110, 110, BLACK),
    line(110, 190, 150, 190, BLACK),
    symbol(draw_ground, 110, 110, 50, BLACK),
    // DC blocking: an amplifier's output through the capacitor to a resistor
    line(320, 140, 320, 170, BLACK),
    line(320, 140, 320, 110, BLACK),
    line(320, 110, 370, 140, BLACK),
    line(320, 170, 370, 140, BLACK),
    line(370, 140, 390, 140, BLACK),
    line(390, 150, 390, 130, BLACK),
    line(400, 130, 400, 150, BLACK),
    line(400, 140, 430, 140, BLACK),
    line(430, 140, 430, 120, BLACK),
    symbol(draw_resistor_v, 430, 120, 50, BLACK),
    symbol(draw_ground, 430, 70, 50, BLACK),
    // frequency selective
    line(570, 190, 610, 190, BLACK),
    line(610, 200, 610, 180, BLACK),
    line(620, 200, 620, 180, BLACK),
    line(620, 190, 660, 190, BLACK),
    symbol(draw_inductor_h, 660, 190, 50, BLACK),
    line(710, 190, 730, 190, BLACK),
    line(730, 190, 730, 160, BLACK),
    symbol(draw_resistor_v, 730, 160, 50, BLACK),
    line(730, 110, 730, 90, BLACK),
    symbol(draw_ground, 730, 90, 50, BLACK),
    line(530, 300, 530, 30, RED),
    line(280, 30, 280, 300, RED),
    label("STORAGE", 60, 270, 6, RED),
    label("BLOCK DC", 290, 270, 6, RED),
    label("Frequency selective", 550, 270, 4, RED),
    line(370, 150, 370, 210, RED),     // pointing down at the amplifier's output
    line(370, 150, 365, 160, RED),
    line(370, 150, 375, 160, RED),
    line(370, 210, 385, 210, RED),
    label("6 VDC", 395, 220, 4, RED),
    line(440, 140, 450, 145, RED),     // pointing left at the node after the capacitor
    line(440, 140, 450, 135, RED),
    line(445, 140, 465, 140, RED),
    label("0 VDC", 460, 125, 4, RED),
};

// The same three uses, simpler, straight on the working area.
constexpr Step capacitor_uses_low[] = {
    // storage
    line(60, 170, 240, 170, BLACK),
    line(150, 170, 150, 140, BLACK),
    line(140, 140, 160, 140, BLACK),
    line(140, 130, 160, 130, BLACK),
    line(150, 130, 150, 90, BLACK),
    symbol(draw_ground, 150, 90, 50, BLACK),
    label("Storage", 170, 110, 4, BLACK),
    // DC blocking
    line(300, 170, 330, 170, BLACK),
    symbol(draw_amplifier, 330, 170, 50, BLACK),
    line(380, 170, 400, 170, BLACK),
    line(400, 180, 400, 160, BLACK),
    line(410, 180, 410, 160, BLACK),
    line(410, 170, 440, 170, BLACK),
    line(440, 170, 440, 150, BLACK),
    symbol(draw_resistor_v, 440, 150, 80, BLACK),
    line(440, 70, 440, 60, BLACK),
    symbol(draw_ground, 440, 60, 50, BLACK),
    label("Blocking DC", 380, 220, 4, BLACK),
    // frequency selective: a capacitor feeding a loudspeaker
    line(530, 170, 620, 170, BLACK),
    line(620, 180, 620, 160, BLACK),
    line(630, 180, 630, 160, BLACK),
    line(630, 170, 660, 170, BLACK),
    line(660, 170, 660, 130, BLACK),
    box(650, 130, 670, 110, BLACK),      // the magnet
    line(670, 130, 680, 150, BLACK),     // the cone
    line(680, 100, 680, 90, BLACK),
    line(680, 150, 680, 90, BLACK),
    line(680, 90, 670, 110, BLACK),
    line(660, 110, 660, 70, BLACK),
    line(660, 70, 530, 70, BLACK),
    label("Frequency", 530, 160, 4, BLACK),
    label("Selective", 530, 120, 4, BLACK),
    label("Energy", 170, 140, 4, BLACK),
};

// Seven turns of wire on a red core, with the two things that set its
// inductance pointed out.
constexpr Step core[] = {
    box(240, 190, 430, 130, RED),
    only_in(IN_COLOUR_MODES, fill(410, 140, 0, RED, RED)),
};

constexpr Step coil_ends_and_names[] = {
    line(340, 190, 340, 220, YELLOW),
    line(340, 220, 510, 220, YELLOW),
    line(280, 130, 280, 100, YELLOW),
    line(280, 100, 120, 100, YELLOW),
    panel(70, 240, 240, 200, CYAN),
    label("Number of turns", 80, 230, 4, BLACK),
    panel(470, 160, 680, 110, CYAN),
    label("Core Material", 480, 150, 4, BLACK),
    line(440, 180, 490, 180, WHITE),    // a white arrow from the name to the core
    line(490, 180, 490, 160, WHITE),
    line(440, 180, 450, 185, WHITE),
    line(440, 180, 450, 175, WHITE),
};

void draw_inductor_construction(int16_t x, int16_t y) {
    draw_steps(core, x, y);
    for (int i = 0; i < 7; ++i) {
        const int16_t turn = static_cast<int16_t>(280 + 10 * i);
        draw_step(arc(turn, 130, turn, 190, static_cast<int16_t>(turn - 10), 160, YELLOW), x, y);
    }
    draw_steps(coil_ends_and_names, x, y);
}

}  // namespace

void pic_capacitor_types(int16_t x, int16_t y) { draw_steps(capacitor_types, x, y); }
void pic_capacitor_uses(int16_t x, int16_t y) { draw_steps(capacitor_uses, x, y); }
void pic_capacitor_uses_low(int16_t x, int16_t y) { draw_steps(capacitor_uses_low, x, y); }
void pic_inductor_construction(int16_t x, int16_t y) { draw_inductor_construction(x, y); }
