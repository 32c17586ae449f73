// rc_family - the series RC loop as a voltage divider in its seven labelled
// forms, the same loop with a loudspeaker, and the loudspeaker with an
// inductor.
#include "display/colours.h"
#include "draw/symbols.h"
#include "pictures/illustrations.h"
#include "pictures/steps.h"

using namespace picture_steps;

namespace {

// What tells one drawing of the loop from another.  A missing text is left out.
struct RcVariant {
    int16_t panel_left, panel_right;
    bool speaker;                  // a loudspeaker in place of the resistor
    const char* upper_label;       // the voltage across the resistor (or speaker)
    const char* lower_label;       // the voltage across the capacitor
    const char* frequency_label;
    int16_t frequency_x, frequency_y;
    const char* capacitor_value;
    const char* resistor_value;
    int16_t label_colour;
};

constexpr const char* uf = "100 uF";
constexpr const char* ohms = "4 ohms";

// One row per picture of the family; "uf" is "100 uF" and "ohms" is "4 ohms".
//                                   panel L, R  speaker  across R          across C         frequency     at        C     R     labels in
constexpr RcVariant rc_divider        = {200, 700, false, "Vr",            "Vc",            "f",           260, 170, nullptr, nullptr, 0};
constexpr RcVariant rc_divider_values = {200, 700, false, "Vr",            "Vc",            "f",           260, 170, uf,      ohms,    0};
constexpr RcVariant rc_at_0hz         = {200, 700, false, "Vr = 0.0",      "Vc = E",        "f  =  0",     220, 110, uf,      ohms,    0};
constexpr RcVariant rc_at_100hz       = {200, 750, false, "Vr = 0.2 x E",  "Vc = 0.8 x E",  "f  =  100",   210, 110, uf,      ohms,    0};
constexpr RcVariant rc_at_1000hz      = {150, 750, false, "Vr = 0.72 x E", "Vc = 0.28 x E", "f  =  1000",  200, 110, uf,      ohms,    0};
constexpr RcVariant rc_at_10000hz     = {150, 750, false, "Vr = 0.96 x E", "Vc = 0.04 x E", "f  =  10000", 190, 110, uf,      ohms,    0};
constexpr RcVariant rc_crossover      = {150, 720, false, "Vr = 0.5 x E",  "Vc = 0.5 x E",  "f  =  ?",     220, 110, uf,      ohms,    8};
constexpr RcVariant rc_speaker        = {200, 700, true,  "Vs",            "Vc",            nullptr,         0,   0, uf,      nullptr, 0};

constexpr Step resistor_load[] = {
    symbol(draw_resistor_v, 430, 240, 100, RED),
};

constexpr Step speaker_load[] = {
    line(430, 240, 430, 210, RED),
    line(430, 140, 430, 170, RED),
    box(400, 220, 420, 160, RED),      // the magnet
    line(420, 200, 460, 220, RED),     // the cone
    line(420, 180, 460, 160, RED),
    line(460, 220, 460, 160, RED),
};

// Source on the left, load above the capacitor on the right, and a lead
// out of each node.
constexpr Step rc_loop[] = {
    line(430, 240, 330, 240, RED),
    line(330, 240, 330, 190, RED),
    ellipse(360, 190, 300, 130, RED),
    line(430, 140, 430, 120, RED),     // the capacitor's plates between its leads
    line(410, 120, 450, 120, RED),
    line(450, 110, 410, 110, RED),
    line(430, 110, 430, 60, RED),
    line(430, 60, 330, 60, RED),
    line(330, 60, 330, 130, RED),
    arc(330, 160, 310, 160, 320, 180, RED),   // one period of sine in the source
    arc(330, 160, 350, 160, 340, 140, RED),
    line(440, 240, 550, 240, BLACK),
    line(440, 140, 550, 140, BLACK),
    line(550, 60, 440, 60, BLACK),
};

void draw_label_if(const char* text, int16_t left, int16_t top, int16_t size_class,
                   int16_t colour, int16_t x, int16_t y) {
    if (text) draw_step(label(text, left, top, size_class, colour), x, y);
}

void draw_rc_loop(const RcVariant& v, int16_t x, int16_t y) {
    draw_step(panel(v.panel_left, 270, v.panel_right, 50, LIGHT_GREY), x, y);
    if (v.speaker) {
        draw_steps(speaker_load, x, y);
    } else {
        draw_steps(resistor_load, x, y);
    }
    draw_steps(rc_loop, x, y);
    const int16_t c = v.label_colour;
    draw_label_if(v.upper_label, 550, 200, 5, c, x, y);
    draw_label_if(v.lower_label, 550, 110, 5, c, x, y);
    draw_label_if(v.frequency_label, v.frequency_x, v.frequency_y, 5, c, x, y);
    draw_label_if(v.capacitor_value, 450, 100, 4, c, x, y);
    draw_label_if(v.resistor_value, 450, 220, 4, c, x, y);
    draw_step(label("E", 300, 230, 5, c), x, y);
}

// Source, loudspeaker and inductor in one loop, all black, no labels.
constexpr Step rl_speaker[] = {
    panel(200, 270, 700, 50, LIGHT_GREY),
    symbol(draw_inductor_v, 430, 160, 100, BLACK),
    line(430, 160, 430, 190, BLACK),
    box(420, 180, 410, 220, BLACK),      // the magnet
    line(430, 210, 430, 240, BLACK),
    line(430, 240, 310, 240, BLACK),
    ellipse(290, 180, 330, 140, BLACK),
    line(310, 240, 310, 180, BLACK),
    line(310, 140, 310, 60, BLACK),
    line(310, 60, 430, 60, BLACK),
    line(420, 195, 450, 180, BLACK),     // the cone
    line(420, 205, 450, 220, BLACK),
    line(451, 220, 451, 180, BLACK),
    arc(310, 160, 300, 160, 305, 171, BLACK),
    arc(310, 160, 320, 160, 315, 150, BLACK),
};

}  // namespace

void pic_rc_divider(int16_t x, int16_t y) { draw_rc_loop(rc_divider, x, y); }
void pic_rc_divider_values(int16_t x, int16_t y) { draw_rc_loop(rc_divider_values, x, y); }
void pic_rc_at_0hz(int16_t x, int16_t y) { draw_rc_loop(rc_at_0hz, x, y); }
void pic_rc_at_100hz(int16_t x, int16_t y) { draw_rc_loop(rc_at_100hz, x, y); }
void pic_rc_at_1000hz(int16_t x, int16_t y) { draw_rc_loop(rc_at_1000hz, x, y); }
void pic_rc_at_10000hz(int16_t x, int16_t y) { draw_rc_loop(rc_at_10000hz, x, y); }
void pic_rc_crossover_point(int16_t x, int16_t y) { draw_rc_loop(rc_crossover, x, y); }
void pic_rc_speaker(int16_t x, int16_t y) { draw_rc_loop(rc_speaker, x, y); }
void pic_rl_speaker(int16_t x, int16_t y) { draw_steps(rl_speaker, x, y); }
