/*
 * Draws pictures from tables of steps. draw_steps walks a list in order, so later steps paint over
 * earlier ones. draw_step checks the step's mode set against the current display mode, adds the
 * offset to the points and hands the arguments to the matching drawing routine.
 */
#include "pictures/steps.h"

#include "display/display_mode.h"
#include "draw/primitives.h"

uint8_t mode_set_of(int16_t mode) {
    switch (mode) {
    case MODE_CGA: return IN_CGA;
    case MODE_HERCULES: return IN_HERCULES;
    case MODE_EGA: return IN_EGA;
    case MODE_VGA: return IN_VGA;
    default: return 0;
    }
}

void draw_step(const Step& step, int16_t x, int16_t y) {
    // In a mode outside the four the set is 0, so even an IN_ALL_MODES step draws nothing.
    if ((step.modes & mode_set_of(display_mode)) == 0) return;
    const int16_t* a = step.args;
    // Points come first in every call: even places are x, odd places y.
    auto at = [&](int i) { return static_cast<int16_t>(a[i] + (i % 2 == 0 ? x : y)); };
    switch (step.kind) {
    case StepKind::panel: draw_panel(at(0), at(1), at(2), at(3), a[4]); break;
    case StepKind::line: draw_line(at(0), at(1), at(2), at(3), a[4]); break;
    case StepKind::box: draw_box(at(0), at(1), at(2), at(3), a[4]); break;
    case StepKind::ellipse: draw_ellipse(at(0), at(1), at(2), at(3), a[4]); break;
    case StepKind::arc: draw_arc(at(0), at(1), at(2), at(3), at(4), at(5), a[6]); break;
    case StepKind::label: draw_label(step.text, at(0), at(1), a[2], a[3]); break;
    // Only the first pair is a point here; pattern, colour and border must stay unshifted.
    case StepKind::fill: fill_area(at(0), at(1), a[2], a[3], a[4]); break;
    case StepKind::symbol: step.symbol(at(0), at(1), a[2], a[3]); break;
    }
}

void draw_steps(std::span<const Step> steps, int16_t x, int16_t y) {
    for (const Step& step : steps) draw_step(step, x, y);
}
