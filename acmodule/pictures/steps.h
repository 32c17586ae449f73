// steps - a picture as a constant list of drawing calls.  The list is drawn
// at an offset that is added to every point of every call and to nothing
// else, so a table holds the picture exactly as it stands at (0, 0).
#pragma once

#include <cstdint>
#include <span>

// A set of display modes, for the calls and pictures that only some modes show.
constexpr uint8_t IN_CGA = 1;        // MODE_CGA
constexpr uint8_t IN_HERCULES = 2;   // MODE_HERCULES
constexpr uint8_t IN_EGA = 4;        // MODE_EGA
constexpr uint8_t IN_VGA = 8;        // MODE_VGA
constexpr uint8_t IN_ALL_MODES = IN_CGA | IN_HERCULES | IN_EGA | IN_VGA;

// The set that holds just this display mode; empty for any other mode.
uint8_t mode_set_of(int16_t mode);

using Symbol = void (*)(int16_t x, int16_t y, int16_t size, int16_t colour);

enum class StepKind : uint8_t { panel, line, box, ellipse, arc, label, fill, symbol };

// One call: its integer arguments in the order the call takes them, the
// points (x, y pairs) first.
struct Step {
    StepKind kind = StepKind::line;
    int16_t args[7] = {};
    const char* text = nullptr;      // a label's text
    Symbol symbol = nullptr;         // the symbol routine a symbol step calls
    uint8_t modes = IN_ALL_MODES;    // the display modes that draw it
};

void draw_step(const Step& step, int16_t x, int16_t y);
void draw_steps(std::span<const Step> steps, int16_t x, int16_t y);

// Table builders, named after the calls they stand for.
namespace picture_steps {

constexpr Step panel(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t colour) {
    return {StepKind::panel, {left, top, right, bottom, colour}};
}
constexpr Step line(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t colour) {
    return {StepKind::line, {x0, y0, x1, y1, colour}};
}
constexpr Step box(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t colour) {
    return {StepKind::box, {x0, y0, x1, y1, colour}};
}
constexpr Step ellipse(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t colour) {
    return {StepKind::ellipse, {x0, y0, x1, y1, colour}};
}
// From (x0, y0) to (x1, y1), the end tangents meeting at (xk, yk).
constexpr Step arc(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t xk, int16_t yk,
                   int16_t colour) {
    return {StepKind::arc, {x0, y0, x1, y1, xk, yk, colour}};
}
// (x, y) is the text's top-left corner.
constexpr Step label(const char* text, int16_t x, int16_t y, int16_t size_class,
                     int16_t colour) {
    return {StepKind::label, {x, y, size_class, colour}, text};
}
constexpr Step fill(int16_t x, int16_t y, int16_t pattern, int16_t colour, int16_t border) {
    return {StepKind::fill, {x, y, pattern, colour, border}};
}
constexpr Step symbol(Symbol routine, int16_t x, int16_t y, int16_t size, int16_t colour) {
    return {StepKind::symbol, {x, y, size, colour}, nullptr, routine};
}
constexpr Step only_in(uint8_t modes, Step step) {
    step.modes = modes;
    return step;
}

}  // namespace picture_steps
