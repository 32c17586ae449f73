// signals - the frequency-response test set-up, the transient and the
// bandpass response curve.
#include "display/colours.h"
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

// The panel goes down first, because the symbol, leads and labels are drawn on top of it. The step
// list is built on each call instead of standing as a constexpr table, since the two labels take
// their height and colour from the variant.
void draw_response_test(const ResponseTest& variant, int16_t x, int16_t y) {
    if (variant.panel) draw_step(panel(250, 275, 650, 100, RED), x, y);
    // The right lead starts at 470, the amplifier's x 370 plus its size argument 100, so a change
    // to either figure means moving that lead as well.
    const Step steps[] = {
        symbol(draw_amplifier, 370, 190, 100, BLACK),
        line(370, 190, 310, 190, BLACK),
        line(470, 190, 520, 190, BLACK),
        label("OUTPUT", 470, variant.label_y, 4, variant.label_colour),
        label("INPUT", 280, variant.label_y, 4, variant.label_colour),
    };
    draw_steps(steps, x, y);
}

// Seven half-waves 40 wide along y 150, each reaching about 0.41 of its
// corner's distance from the axis, so the burst dies away.
constexpr Step transient_wave[] = {
    panel(200, 250, 630, 40, BLUE),
    line(240, 210, 240, 90, BLACK),
    line(240, 150, 540, 150, BLACK),
    arc(240, 150, 280, 150, 260, 290, WHITE),
    arc(280, 150, 320, 150, 300, 40, WHITE),
    arc(320, 150, 360, 150, 340, 220, WHITE),
    arc(360, 150, 400, 150, 380, 110, WHITE),
    arc(400, 150, 440, 150, 420, 180, WHITE),
    arc(440, 150, 480, 150, 460, 120, WHITE),
    arc(480, 150, 520, 150, 500, 180, WHITE),
    line(240, 80, 240, 70, RED),       // the bracket under the start
    line(240, 70, 370, 70, RED),
    line(370, 70, 370, 80, RED),
    only_in(IN_CGA, label("TRANSIENT", 250, 70, 4, YELLOW)),
    only_in(IN_HERCULES | IN_EGA | IN_VGA, label("Transient", 250, 60, 4, YELLOW)),
};

// The red curve is one chain, each segment starting where the last ended, from (310, 100) up to a
// flat top at y 200 and down to (410, 100). It mirrors about x 360, for instance 340 against 380
// at y 160. The title's panel has to precede its label, or it would cover the text.
constexpr Step bandpass_response[] = {
    panel(200, 220, 600, 70, CYAN),
    line(240, 190, 240, 100, BLACK),
    line(540, 100, 240, 100, BLACK),
    line(310, 100, 320, 110, RED),
    line(320, 110, 330, 130, RED),
    line(330, 130, 340, 160, RED),
    line(340, 160, 350, 200, RED),
    line(350, 200, 370, 200, RED),
    line(370, 200, 380, 160, RED),
    line(380, 160, 390, 130, RED),
    line(390, 130, 400, 110, RED),
    line(400, 110, 410, 100, RED),
    panel(440, 190, 665, 140, RED),
    label("Bandpass Response", 455, 170, 4, YELLOW),
};

}  // namespace

void pic_response_test(int16_t x, int16_t y) { draw_response_test(response_test, x, y); }
void pic_response_test_low(int16_t x, int16_t y) { draw_response_test(response_test_low, x, y); }
// The two labels exclude each other: CGA matches only the first one's set, 1, and the other three
// modes only the second's, 2 | 4 | 8 = 14.
void pic_transient_wave(int16_t x, int16_t y) { draw_steps(transient_wave, x, y); }
void pic_bandpass_response(int16_t x, int16_t y) { draw_steps(bandpass_response, x, y); }
