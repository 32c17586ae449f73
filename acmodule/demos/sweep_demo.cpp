// sweep_demo - one key loop serves both demonstrations; they differ in the
// reactance formula and the pictures.
// Depends on: the text panels, the demonstration pictures, the voltmeter,
// the drawing primitives, the screen frame, the runner's status line, the raster
// surface, the keyboard and the screen's description (the readings said
// after each step).
#include "demos/sweep_demo.h"

#include <cstdio>
#include <string>
#include <vector>

#include "display/colours.h"
#include "display/design_units.h"
#include "draw/panels.h"
#include "draw/primitives.h"
#include "draw/screen_frame.h"
#include "draw/voltmeter.h"
#include "pictures/catalogue.h"
#include "pictures/demo_pictures.h"
#include "platform/keyboard.h"
#include "platform/language.h"
#include "platform/raster.h"
#include "platform/screen_description.h"
#include "runner/status.h"

namespace {

// 2 pi times 4.7 uF and times 1.0 mH, as the course has always stored them:
// a little below the exact products.
constexpr double CAPACITOR_FACTOR = 0.0000295301;
constexpr double INDUCTOR_FACTOR = 0.006283;
// 10 V across the reactance in series with the 4 ohm load.
constexpr double LOAD_OHMS = 4.0;
constexpr double SOURCE_TIMES_LOAD = 40.0;

constexpr int16_t SCAN_F2 = pc::SCAN_F1 + 1;

constexpr int16_t METER_X = 480;
constexpr int16_t METER_Y = 280;
constexpr int16_t METER_SIZE = 100;

void start_status_line() {
    clear_status_line();
    pc::set_text_position(1, 1);
}

// The page said in words, without its readings.
std::vector<std::string> page_words;

// The readings as the screen shows them, on one line after the page's,
// said after every step, also one that the end of the range kept in place.
void describe_readings(const std::string& readings) {
    std::vector<std::string> lines = page_words;
    lines.push_back(readings);
    const size_t at = lines.size() - 1;
    pc::describe_screen(std::move(lines), at);
}

void update_readings(const SweepDemo& demo, float f) {
    const float z = demo.impedance(f);
    draw_voltmeter(METER_X, METER_Y, METER_SIZE, BLACK, load_reading(z));
    show_impedance_readout(z);
    char text[80];
    std::snprintf(text, sizeof text, pc::tr("status", "Frequency = %5.0f Hz "), static_cast<double>(f));
    pc::write_cells(text);
    char words[240];
    // TRANSLATORS: a sweep's readings as said after each step: the frequency, the voltmeter and the impedance.
    std::snprintf(words, sizeof words, pc::tr("describe", "Frequency = %.0f Hz; the voltmeter reads %.1f; Z = %.1f ohms."),
                  static_cast<double>(f), static_cast<double>(load_reading(z)), static_cast<double>(z));
    describe_readings(pc::in_prose(words));
}

}  // namespace

constexpr SweepDemo capacitor_sweep = {
    capacitor_impedance,
    {{pic_frequency_control, 0, 0}, {pic_capacitor_demo_circuit, 0, 0}, {pic_z_note, 0, 20}},
};

constexpr SweepDemo inductor_sweep = {
    inductor_impedance,
    {{pic_frequency_control, 0, 0}, {pic_inductor_demo_circuit, 0, 0}, {}},
};

void run_sweep_demo(const SweepDemo& demo, const char* const* lines, int16_t line_count,
                    int16_t x, int16_t y) {
    float f = 1000;
    bool done = false;
    clear_status_line();
    clear_text_area();
    show_text_block(lines, line_count, x, y);
    for (const PictureCall& call : demo.pictures)
        draw_picture(call);
    draw_voltmeter(METER_X, METER_Y, METER_SIZE, BLACK, 0.0f);
    page_words = pc::described_screen();
    describe_readings(pc::in_prose(pc::tr("describe", "The voltmeter reads 0.0.")));
    while (!done) {
        if (pc::read_key() != 0) continue;   // plain keys, ESC included, do nothing here
        const int16_t scan = pc::read_key();
        // The legend on the page says F1 raises and F2 lowers the
        // frequency, so that is what they do.
        if (scan == pc::SCAN_F1) {
            start_status_line();
            f = step_frequency_up(f);
            update_readings(demo, f);
        } else if (scan == SCAN_F2) {
            start_status_line();
            f = step_frequency_down(f);
            update_readings(demo, f);
        } else if (scan == pc::SCAN_F10) {
            done = true;
            clear_status_line();
        }
    }
    // No font is selected on the way out: the next pages draw in the class
    // of the last label, 2 (the voltmeter) or 4 (the readout).
}

float step_frequency_up(float f) {
    if (f > 999.9) f = static_cast<float>(f + 1000.0);
    if (f > 20000.0) f = 20000.0f;
    if (f < 1000.0) f = static_cast<float>(f + 100.0);
    return f;
}

float step_frequency_down(float f) {
    // 2000 passes both tests in one press and lands on 900, not 1000.
    if (f >= 2000.0) f = static_cast<float>(f - 1000.0);
    if (f <= 1000.0) f = static_cast<float>(f - 100.0);
    if (f < 100.0) f = 100.0f;
    return f;
}

float capacitor_impedance(float f) { return static_cast<float>(1.0 / (f * CAPACITOR_FACTOR)); }

float inductor_impedance(float f) { return static_cast<float>(f * INDUCTOR_FACTOR); }

float load_reading(float z) { return static_cast<float>(SOURCE_TIMES_LOAD / (z + LOAD_OHMS)); }

void show_impedance_readout(float z) {
    const int16_t remembered = pc::get_color();
    pc::set_fill_mask(fill_masks[0]);
    // Colour 9 is the working area's own: the box blanks the last readout.
    pc::set_color(LIGHT_BLUE);
    pc::rectangle(true, to_screen_x(630), to_screen_y(205), to_screen_x(779), to_screen_y(160));
    char text[80];
    std::snprintf(text, sizeof text, pc::tr("sweep", "Z = %5.1f"), static_cast<double>(z));
    draw_label(pc::in_prose(text).c_str(), 630, 200, 4, WHITE);
    pc::set_color(remembered);
}
