// signals - the frequency-response test set-up, the transient and the
// bandpass response curve.
#include "draw/symbols.h"
#include "pictures/illustrations.h"
#include "pictures/steps.h"

using namespace picture_steps;

namespace {

// Without its red panel (mode 6) the labels stand higher and in white.
struct ResponseTest {
    bool panel;
    int16_t label_y;
    int16_t label_colour;
};
constexpr ResponseTest response_test = {true, 210, 14};
constexpr ResponseTest response_test_low = {false, 230, 15};

void draw_response_test(const ResponseTest& variant, int16_t x, int16_t y) {
    if (variant.panel) draw_step(panel(250, 275, 650, 100, 4), x, y);
    const Step steps[] = {
        symbol(draw_amplifier, 370, 190, 100, 0),
        line(370, 190, 310, 190, 0),
        line(470, 190, 520, 190, 0),
        label("OUTPUT", 470, variant.label_y, 4, variant.label_colour),
        label("INPUT", 280, variant.label_y, 4, variant.label_colour),
    };
    draw_steps(steps, x, y);
}

// Seven half-waves 40 wide along y 150, each reaching about 0.41 of its
// corner's distance from the axis, so the burst dies away.
constexpr Step transient_wave[] = {
    panel(200, 250, 630, 40, 1),
    line(240, 210, 240, 90, 0),
    line(240, 150, 540, 150, 0),
    arc(240, 150, 280, 150, 260, 290, 15),
    arc(280, 150, 320, 150, 300, 40, 15),
    arc(320, 150, 360, 150, 340, 220, 15),
    arc(360, 150, 400, 150, 380, 110, 15),
    arc(400, 150, 440, 150, 420, 180, 15),
    arc(440, 150, 480, 150, 460, 120, 15),
    arc(480, 150, 520, 150, 500, 180, 15),
    line(240, 80, 240, 70, 4),       // the bracket under the start
    line(240, 70, 370, 70, 4),
    line(370, 70, 370, 80, 4),
    only_in(IN_CGA, label("TRANSIENT", 250, 70, 4, 14)),
    only_in(IN_HERCULES | IN_EGA | IN_VGA, label("Transient", 250, 60, 4, 14)),
};

constexpr Step bandpass_response[] = {
    panel(200, 220, 600, 70, 3),
    line(240, 190, 240, 100, 0),
    line(540, 100, 240, 100, 0),
    line(310, 100, 320, 110, 4),
    line(320, 110, 330, 130, 4),
    line(330, 130, 340, 160, 4),
    line(340, 160, 350, 200, 4),
    line(350, 200, 370, 200, 4),
    line(370, 200, 380, 160, 4),
    line(380, 160, 390, 130, 4),
    line(390, 130, 400, 110, 4),
    line(400, 110, 410, 100, 4),
    panel(440, 190, 665, 140, 4),
    label("Bandpass Response", 455, 170, 4, 14),
};

}  // namespace

void pic_response_test(int16_t x, int16_t y) { draw_response_test(response_test, x, y); }
void pic_response_test_low(int16_t x, int16_t y) { draw_response_test(response_test_low, x, y); }
void pic_transient_wave(int16_t x, int16_t y) { draw_steps(transient_wave, x, y); }
void pic_bandpass_response(int16_t x, int16_t y) { draw_steps(bandpass_response, x, y); }
