// demo_pictures - the frequency arrow, the two demonstration circuits and
// the note on the symbol Z.  Each adds its offset (x, y) to every point.
// Depends on: the drawing primitives, the symbols and the voltmeter.
#include "pictures/demo_pictures.h"

#include "display/colours.h"
#include "draw/primitives.h"
#include "draw/symbols.h"
#include "draw/voltmeter.h"

namespace {

// Both ends of one line, in the picture's own design units before the offset is added. Y grows
// upwards: the tip of frequency_arrow is at 568 and its stem runs down to 518.
struct Segment {
    int16_t x0, y0, x1, y1;
};

// Draws the table in order, moving both ends of each segment by the same (x, y). The count must
// not exceed the table's length, since nothing here checks it; a count of zero draws nothing.
void draw_segments(const Segment* segments, int count, int16_t x, int16_t y, int16_t colour) {
    for (int i = 0; i < count; ++i) {
        const Segment& s = segments[i];
        // The sums are worked out as int and cast back to int16_t, so offset plus coordinate has
        // to stay within 32767. With x = 100, a segment starting at 250 is drawn from 350.
        draw_line(static_cast<int16_t>(x + s.x0), static_cast<int16_t>(y + s.y0),
                  static_cast<int16_t>(x + s.x1), static_cast<int16_t>(y + s.y1), colour);
    }
}

// Takes N from the array's type, so a table can gain or lose segments without a count to keep in
// step. It accepts only a real array; a plain pointer needs the overload above.
template <int N>
void draw_segments(const Segment (&segments)[N], int16_t x, int16_t y, int16_t colour) {
    // Five arguments select the pointer overload, so this does not call itself.
    draw_segments(segments, N, x, y, colour);
}

// (x, y) is the picture's offset and (dx, dy) the label's place inside the picture. They are kept
// apart so that calls can give the design coordinates unchanged.
void label(const char* text, int16_t x, int16_t y, int16_t dx, int16_t dy, int16_t colour) {
    draw_label(text, static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy), 4, colour);
}

// An up-pointing arrow head over a stem that turns right into a notched tail.
constexpr Segment frequency_arrow[] = {
    {70, 568, 50, 548},   {70, 568, 90, 548},   {50, 548, 60, 548},   {80, 548, 90, 548},
    {60, 548, 60, 518},   {60, 518, 260, 518},  {80, 548, 80, 538},   {80, 538, 260, 538},
    {260, 538, 250, 528}, {250, 528, 260, 518},
};

// Up from the source and right to x = 300, the outer edge of the left plate, at half the plate's
// height.
constexpr Segment capacitor_source_wires[] = {{250, 210, 250, 250}, {250, 250, 300, 250}};
// Starts at 315, the outer edge of the right plate, and ends at (360, 220), where the resistor
// begins.
constexpr Segment capacitor_load_wires[] = {{315, 250, 360, 250}, {360, 250, 360, 220}};
// Closes the loop from the resistor's lower end, 220 - 50 = 170, back to the underside of the
// source. The source sign stands in the gap left between 185 and 210.
constexpr Segment capacitor_return_wires[] = {
    {360, 170, 360, 140}, {360, 140, 250, 140}, {250, 140, 250, 185}};
// Arrowhead at the top of the resistor, then the lead round to the meter.
constexpr Segment capacitor_meter_lead[] = {
    {365, 235, 375, 240}, {365, 235, 375, 230}, {365, 235, 425, 235},
    {425, 235, 425, 175}, {425, 175, 495, 175}, {495, 175, 495, 200}};
// A hollow bent double arrow from the capacitor to the impedance readout.
constexpr Segment impedance_arrow[] = {
    {640, 235, 630, 250}, {640, 235, 650, 250}, {630, 250, 635, 250}, {650, 250, 645, 250},
    {635, 250, 635, 315}, {635, 315, 315, 315}, {645, 250, 645, 325}, {645, 325, 305, 325},
    {305, 325, 305, 305}, {315, 315, 315, 305}, {315, 305, 320, 305}, {305, 305, 300, 305},
    {300, 305, 310, 290}, {310, 290, 320, 305},
};

// Starts at the top of the source's circle, (190, 180), and ends where the inductor begins.
constexpr Segment inductor_source_wires[] = {{190, 180, 190, 215}, {190, 215, 230, 215}};
// Picks up at 230 + 100 = 330, the far end of the inductor, and drops to the top of the resistor
// at 190.
constexpr Segment inductor_load_wires[] = {{330, 215, 365, 215}, {365, 215, 365, 190}};
// Leaves the resistor at 190 - 50 = 140 and comes back up to 140 at the bottom of the source's
// circle.
constexpr Segment inductor_return_wires[] = {
    {365, 140, 365, 100}, {365, 100, 190, 100}, {190, 100, 190, 140}};
// Both meter leads end in an arrowhead pointing left at the resistor's wire.
constexpr Segment inductor_meter_leads[] = {
    {365, 205, 375, 210}, {365, 205, 375, 200}, {370, 205, 450, 205}, {450, 205, 450, 175},
    {450, 175, 500, 175}, {500, 175, 500, 200}, {520, 200, 520, 110}, {520, 110, 370, 110},
    {365, 110, 375, 115}, {365, 110, 375, 105},
};

// The sign "~" as two arcs, the second dipping where the first rose.
void source_sign(int16_t x, int16_t y, int16_t left, int16_t middle, int16_t right,
                 int16_t base, int16_t rise) {
    const int16_t y0 = static_cast<int16_t>(y + base);
    // The third point lies halfway between the ends and is raised by the rise. For 230, 250, 270
    // with base 200 and rise 10 it is (240, 210), and the second arc's is (260, 190).
    draw_arc(static_cast<int16_t>(x + left), y0, static_cast<int16_t>(x + middle), y0,
             static_cast<int16_t>(x + (left + middle) / 2), static_cast<int16_t>(y0 + rise), BLACK);
    draw_arc(static_cast<int16_t>(x + middle), y0, static_cast<int16_t>(x + right), y0,
             static_cast<int16_t>(x + (middle + right) / 2), static_cast<int16_t>(y0 - rise), BLACK);
}

}  // namespace

void pic_frequency_control(int16_t x, int16_t y) {
    draw_segments(frequency_arrow, x, y, LIGHT_GREY);
    // The fill starts inside the tail, 10 units left of the notch at (250, 528), and is bounded by
    // light grey. The outline therefore has to be drawn first, in that colour and without a gap,
    // or the fill would run out over the screen.
    fill_area(static_cast<int16_t>(x + 240), static_cast<int16_t>(y + 528), 0, LIGHT_GREY, LIGHT_GREY);
    label("Frequency", x, y, 280, 538, WHITE);
}

// The panel goes down first because the circuit lies on top of it. No meter is drawn here: the
// meter lead simply stops at (495, 200). The yellow arrow leaves the panel, rising to 325 and
// ending at x = 640, where the panel stops at 300 and 600.
void pic_capacitor_demo_circuit(int16_t x, int16_t y) {
    draw_panel(static_cast<int16_t>(x + 200), static_cast<int16_t>(y + 300),
               static_cast<int16_t>(x + 600), static_cast<int16_t>(y + 100), LIGHT_GREY);
    source_sign(x, y, 230, 250, 270, 200, 10);
    draw_segments(capacitor_source_wires, x, y, BLACK);
    // Each plate is a narrow box, 5 wide and 20 high, with a gap of 5 between 305 and 310. Moving
    // a plate means moving the wire table that ends on it as well.
    draw_box(static_cast<int16_t>(x + 300), static_cast<int16_t>(y + 260),
             static_cast<int16_t>(x + 305), static_cast<int16_t>(y + 240), BLACK);
    draw_box(static_cast<int16_t>(x + 310), static_cast<int16_t>(y + 260),
             static_cast<int16_t>(x + 315), static_cast<int16_t>(y + 240), BLACK);
    draw_segments(capacitor_load_wires, x, y, BLACK);
    // The length of 50 is tied to capacitor_return_wires, which starts at 170; a different length
    // would leave a gap or an overlap.
    draw_resistor_v(static_cast<int16_t>(x + 360), static_cast<int16_t>(y + 220), 50, BLACK);
    draw_segments(capacitor_return_wires, x, y, BLACK);
    // The description tests look for every word of these labels in this picture's entry in
    // descriptions.cpp, so changing a value such as 4.7 needs the same change there.
    label("10 V.", x, y, 210, 185, BLACK);
    label("4.7 mfd", x, y, 365, 285, BLACK);
    draw_line(static_cast<int16_t>(x + 325), static_cast<int16_t>(y + 260),
              static_cast<int16_t>(x + 360), static_cast<int16_t>(y + 270), BLACK);
    label("4.0 ohm load", x, y, 390, 140, BLACK);
    draw_line(static_cast<int16_t>(x + 370), static_cast<int16_t>(y + 170),
              static_cast<int16_t>(x + 390), static_cast<int16_t>(y + 140), BLACK);
    draw_segments(capacitor_meter_lead, x, y, BLACK);
    draw_segments(impedance_arrow, x, y, YELLOW);
}

// Drawn at the same offset as the capacitor circuit, the panel's lower edge at 330 just clears the
// top of impedance_arrow at 325.
void pic_z_note(int16_t x, int16_t y) {
    draw_panel(static_cast<int16_t>(x + 590), static_cast<int16_t>(y + 520),
               static_cast<int16_t>(x + 740), static_cast<int16_t>(y + 330), CYAN);
    label("NOTE:", x, y, 610, 500, BLACK);
    label("The symbol Z", x, y, 600, 460, BLACK);
    label("stands for", x, y, 600, 420, BLACK);
    label("impedance.", x, y, 600, 380, BLACK);
}

void pic_inductor_demo_circuit(int16_t x, int16_t y) {
    // A white ground under the voltmeter: its hatch shows white, not blue.
    draw_box(static_cast<int16_t>(x + 480), static_cast<int16_t>(y + 280),
             static_cast<int16_t>(x + 540), static_cast<int16_t>(y + 200), RED);
    // Red bounds this fill, so the red box has to exist before it, and the start point must lie
    // inside 480 to 540 by 200 to 280.
    fill_area(static_cast<int16_t>(x + 490), static_cast<int16_t>(y + 270), 0, WHITE, RED);
    // Shares its corner (480, 280) with the white ground and must come after it, or the fill would
    // cover the meter.
    draw_voltmeter(static_cast<int16_t>(x + 480), static_cast<int16_t>(y + 280), 100, BLACK, 0.0f);
    draw_panel(static_cast<int16_t>(x + 140), static_cast<int16_t>(y + 250),
               static_cast<int16_t>(x + 440), static_cast<int16_t>(y + 70), LIGHT_CYAN);
    // The circle is centred on (190, 160), the same centre the source sign is given, and its top
    // and bottom are the points where the wires attach.
    draw_ellipse(static_cast<int16_t>(x + 170), static_cast<int16_t>(y + 180),
                 static_cast<int16_t>(x + 210), static_cast<int16_t>(y + 140), BLACK);
    source_sign(x, y, 180, 190, 200, 160, 10);
    draw_segments(inductor_source_wires, x, y, BLACK);
    draw_inductor_h(static_cast<int16_t>(x + 230), static_cast<int16_t>(y + 215), 100, BLACK);
    draw_segments(inductor_load_wires, x, y, BLACK);
    draw_resistor_v(static_cast<int16_t>(x + 365), static_cast<int16_t>(y + 190), 50, BLACK);
    draw_segments(inductor_return_wires, x, y, BLACK);
    label("1.0 mH", x, y, 250, 200, BLACK);
    label("4", x, y, 395, 175, BLACK);
    // The leads come last because they cross from the panel to the meter's lower edge at y = 200.
    // They touch the wire at 205 and 110, above and below the resistor's span of 190 to 140, which
    // puts the meter across the load.
    draw_segments(inductor_meter_leads, x, y, BLACK);
}
