// formulas - the resistor, capacitor and inductor with their words and
// impedance formulas, and the panels of words about them.
#include "display/colours.h"
#include "draw/symbols.h"
#include "pictures/illustrations.h"
#include "pictures/steps.h"

using namespace picture_steps;

namespace {

constexpr Step resistor_flat[] = {
    panel(200, 250, 600, 50, LIGHT_GREY),
    symbol(draw_resistor_h, 320, 170, 100, RED),
    label("Resistance does NOT", 300, 120, 3, BLACK),
    label("depend on frequency", 300, 90, 3, BLACK),
    // Its page selects no font afterwards, so the picture leaves class 4
    // selected itself, with a label that shows nothing.
    label("", 300, 90, 4, BLACK),
};

// The name stands a little further right on the lower-resolution screens.
struct CapacitorSymbol {
    int16_t name_x;
};
constexpr CapacitorSymbol capacitor_symbol = {320};
constexpr CapacitorSymbol capacitor_symbol_low = {340};

void draw_capacitor_symbol(const CapacitorSymbol& variant, int16_t x, int16_t y) {
    draw_step(panel(200, 250, 600, 50, LIGHT_GREY), x, y);
    draw_step(symbol(draw_capacitor_h, 340, 160, 100, BLACK), x, y);
    draw_step(label("CAPACITOR", variant.name_x, 120, 4, BLACK), x, y);
}

// Zc = 1 / (2 x Pi x f x C) set as a fraction under the capacitor.  The
// lower-resolution form has no panel, a shorter bar and a wider denominator.
struct CapacitorFormula {
    bool panel;
    int16_t bar_right;
    int16_t numerator_x, numerator_y;
    const char* denominator;
};
constexpr CapacitorFormula capacitor_formula = {true, 508, 415, 159, "2 x Pi x f x C"};
constexpr CapacitorFormula capacitor_formula_low = {false, 450, 395, 170,
                                                    "2  x  Pi  x  f  x  C"};

void draw_capacitor_formula(const CapacitorFormula& variant, int16_t x, int16_t y) {
    if (variant.panel) draw_step(panel(200, 250, 600, 50, LIGHT_GREY), x, y);
    const Step formula[] = {
        symbol(draw_capacitor_h, 340, 200, 100, BLACK),
        label("Z", 263, 150, 5, BLACK),
        label("c", 289, 138, 4, BLACK),
        label("=", 308, 147, 5, BLACK),
        line(341, 136, variant.bar_right, 136, BLACK),
        label("1", variant.numerator_x, variant.numerator_y, 5, BLACK),
        label(variant.denominator, 344, 132, 5, BLACK),
    };
    draw_steps(formula, x, y);
}

// ZL = 2 x Pi x f x L; mode 6 has no panel and the narrower formula.
constexpr Step inductor_formula[] = {
    only_in(IN_HERCULES | IN_EGA | IN_VGA, panel(250, 250, 600, 50, LIGHT_GREY)),
    symbol(draw_inductor_h, 375, 200, 100, BLACK),
    label("Z", 315, 150, 5, BLACK),
    label("L", 337, 139, 4, BLACK),
    only_in(IN_CGA, label("=  2 x Pi x f x L", 360, 148, 5, BLACK)),
    only_in(IN_HERCULES | IN_EGA | IN_VGA, label("=  2  x  Pi  x  f  x  L", 360, 148, 5, BLACK)),
};

constexpr Step applications[] = {
    label("TONE CONTROLS", 120, 170, 5, WHITE),
    label("CROSSOVERS", 450, 170, 5, WHITE),
    label("FILTERS", 120, 120, 5, WHITE),
    label("EQUALIZERS", 450, 120, 5, WHITE),
};

constexpr Step store_energy[] = {
    panel(100, 230, 700, 70, RED),
    label("Capacitors and Inductors STORE Energy", 180, 170, 4, YELLOW),
    label("They DO NOT Dissipate Energy", 180, 120, 4, YELLOW),
};

constexpr Step crossover_formulas[] = {
    panel(150, 250, 520, 50, RED),
    label("LOW PASS NETWORK:", 190, 210, 4, YELLOW),
    label("f = R / (15.162  x  L)", 210, 180, 4, YELLOW),
    label("HIGH PASS NETWORK:", 190, 130, 4, YELLOW),
    label("f = 1 / (2.6038  x  R  x  C)", 210, 100, 4, YELLOW),
};

}  // namespace

void pic_resistor_flat(int16_t x, int16_t y) { draw_steps(resistor_flat, x, y); }
void pic_capacitor_symbol(int16_t x, int16_t y) { draw_capacitor_symbol(capacitor_symbol, x, y); }
void pic_capacitor_symbol_low(int16_t x, int16_t y) {
    draw_capacitor_symbol(capacitor_symbol_low, x, y);
}
void pic_capacitor_formula(int16_t x, int16_t y) {
    draw_capacitor_formula(capacitor_formula, x, y);
}
void pic_capacitor_formula_low(int16_t x, int16_t y) {
    draw_capacitor_formula(capacitor_formula_low, x, y);
}
void pic_inductor_formula(int16_t x, int16_t y) { draw_steps(inductor_formula, x, y); }
void pic_applications(int16_t x, int16_t y) { draw_steps(applications, x, y); }
void pic_store_energy(int16_t x, int16_t y) { draw_steps(store_energy, x, y); }
void pic_crossover_formulas(int16_t x, int16_t y) { draw_steps(crossover_formulas, x, y); }
