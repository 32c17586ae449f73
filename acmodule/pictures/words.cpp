// words - the panels of words on signals, harmonics, sine parameters, noise
// and transients.
#include "display/colours.h"
#include "pictures/illustrations.h"
#include "pictures/steps.h"

using namespace picture_steps;

namespace {

// There is no panel step here, so the words land on whatever the frame already shows.
constexpr Step sum_of_sines[] = {
    label("ANY ARBITRARY SIGNAL CAN", 210, 170, 5, WHITE),
    label("BE REPRESENTED AS THE SUM", 210, 140, 5, WHITE),
    label("OF SINE WAVES!", 210, 110, 5, WHITE),
};

// Each harmonic is its number times 440, so the third is 3 x 440 = 1320. The multiples stand under
// HARMONICS and 440 alone under FUNDAMENTAL.
constexpr Step harmonics_list[] = {
    panel(170, 250, 700, 50, BLUE),
    label("FUNDAMENTAL", 200, 210, 4, WHITE),
    label("HARMONICS", 460, 210, 4, YELLOW),
    label("440", 260, 180, 4, YELLOW),
    label("880  (2 x 440)", 510, 180, 4, YELLOW),
    label("1320  (3 x 440)", 500, 150, 4, YELLOW),
    label("1760  (4 x 440)", 500, 120, 4, YELLOW),
    label("ETC", 500, 90, 4, YELLOW),
};

// The two harmonic panels list the same frequencies; the second one also
// says which harmonics are even and which odd.
struct HarmonicRow {
    const char* frequency;
    // Each row has its own x: the four-digit numbers start at 240, 10 to the left of the
    // three-digit ones.
    int16_t frequency_x, y;
    const char* name;               // at x 370; none on the last row
    const char* name_even_odd;
};

// Row n holds n x 440 at y 200 - 30 x (n - 1), so the 4th is 1760 at y 110.
constexpr HarmonicRow harmonic_rows[] = {
    {"440", 250, 200, "FUNDAMENTAL", "FUNDAMENTAL"},
    {"880", 250, 170, "2nd HARMONIC", "2nd HARMONIC (EVEN)"},
    {"1320", 240, 140, "3rd HARMONIC", "3rd HARMONIC (ODD)"},
    {"1760", 240, 110, "4th HARMONIC", "4th HARMONIC (EVEN)"},
    {"ETC", 310, 80, nullptr, nullptr},
};

// Only the panel's left edge depends on the caller; the text columns and the right edge at 650
// stay put. The panel must be drawn before the rows or it would hide them.
void draw_harmonic_panel(int16_t panel_left, bool even_odd, int16_t x, int16_t y) {
    draw_step(panel(panel_left, 250, 650, 50, BLUE), x, y);
    for (const HarmonicRow& row : harmonic_rows) {
        draw_step(label(row.frequency, row.frequency_x, row.y, 4, WHITE), x, y);
        const char* name = even_odd ? row.name_even_odd : row.name;
        // The ETC row has a null in both name columns, so it gets its first label only and no
        // label step is built with a null text.
        if (name) draw_step(label(name, 370, row.y, 4, WHITE), x, y);
    }
}

constexpr Step sine_parameters[] = {
    panel(200, 250, 600, 50, CYAN),
    label("AMPLITUDE", 280, 190, 5, BLUE),
    label("FREQUENCY", 280, 150, 5, BLACK),
    label("PHASE", 280, 110, 5, RED),
};

constexpr Step noise_titles[] = {
    panel(250, 250, 650, 100, LIGHT_GREY),
    label("WHITE NOISE", 290, 190, 5, WHITE),
    label("PINK NOISE", 290, 150, 5, RED),
};

// Each label is one line of the sentence, 40 units below the last, so the line breaks are fixed in
// this table and rewording means breaking the lines by hand.
constexpr Step transient_definition[] = {
    panel(150, 250, 700, 50, CYAN),
    label("A transient is a signal which occurs", 190, 190, 5, BLACK),
    label("at the beginning of a sound and", 190, 150, 5, BLACK),
    label("then dies away.", 190, 110, 5, BLACK),
};

}  // namespace

void pic_sum_of_sines(int16_t x, int16_t y) { draw_steps(sum_of_sines, x, y); }
void pic_harmonics_list(int16_t x, int16_t y) { draw_steps(harmonics_list, x, y); }
void pic_harmonic_names(int16_t x, int16_t y) { draw_harmonic_panel(200, false, x, y); }
void pic_harmonic_even_odd(int16_t x, int16_t y) { draw_harmonic_panel(150, true, x, y); }
void pic_sine_parameters(int16_t x, int16_t y) { draw_steps(sine_parameters, x, y); }
void pic_noise_titles(int16_t x, int16_t y) { draw_steps(noise_titles, x, y); }
void pic_transient_definition(int16_t x, int16_t y) { draw_steps(transient_definition, x, y); }
