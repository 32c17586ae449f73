// units - the impedance symbol and the units of capacitance and inductance.
#include "display/colours.h"
#include "pictures/illustrations.h"
#include "pictures/steps.h"

using namespace picture_steps;

namespace {

// The word is spelled so on the screen.
constexpr Step impedance_symbol[] = {
    panel(200, 560, 600, 520, CYAN),
    label("Impedence", 210, 550, 4, BLACK),
    line(340, 560, 340, 520, BLACK),
    label("Z", 370, 550, 4, BLACK),
    label("symbol", 490, 550, 3, BLACK),
    line(400, 540, 410, 545, BLACK),     // an arrow pointing left at the Z
    line(400, 540, 410, 535, BLACK),
    line(410, 540, 475, 540, BLACK),
};

constexpr Step capacitance_units[] = {
    panel(200, 200, 600, 50, LIGHT_RED),
    label("1 picofarad = 0.000000000001 farads", 230, 170, 4, BLACK),
    label("1 microfarad = 0.000001 farads", 230, 100, 4, BLACK),
    line(300, 120, 500, 120, BLACK),
};

constexpr Step inductance_units[] = {
    panel(250, 200, 550, 100, LIGHT_RED),
    label("1 millihenry = 0.001 henry", 280, 170, 4, BLACK),
    line(300, 130, 500, 130, BLACK),
};

}  // namespace

void pic_impedance_symbol(int16_t x, int16_t y) { draw_steps(impedance_symbol, x, y); }
void pic_capacitance_units(int16_t x, int16_t y) { draw_steps(capacitance_units, x, y); }
void pic_inductance_units(int16_t x, int16_t y) { draw_steps(inductance_units, x, y); }
