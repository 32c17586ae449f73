// noise - white and pink noise as two equal bars over their bands, and the
// spectra of both: pink flat, white rising.
#include "display/colours.h"
#include "pictures/illustrations.h"
#include "pictures/steps.h"

using namespace picture_steps;

namespace {

// White noise has equal energy in bands of equal width, pink noise in bands
// of equal ratio: the bars are the same, the band limits under them differ.
struct NoiseBands {
    int16_t bar_colour;
    const char* lowest;
    const char* highest;
};
constexpr NoiseBands white_noise_bands = {15, "80", "1020"};
constexpr NoiseBands pink_noise_bands = {4, "50", "2000"};

void draw_noise_bands(const NoiseBands& bands, int16_t x, int16_t y) {
    const int16_t b = bands.bar_colour;
    const Step steps[] = {
        box(290, 220, 330, 80, b),
        fill(320, 90, 0, b, b),
        box(480, 80, 520, 220, b),
        fill(510, 210, 0, b, b),
        line(570, 80, 190, 80, BLACK),
        line(190, 80, 190, 220, BLACK),
        label(bands.lowest, 280, 70, 3, WHITE),
        label("100", 320, 70, 3, WHITE),
        label("1000", 460, 70, 3, WHITE),
        label(bands.highest, 510, 70, 3, WHITE),
        label("FREQUENCY", 580, 90, 4, RED),
        label("ENERGY", 150, 240, 4, RED),
    };
    draw_steps(steps, x, y);
}

// A solid red rectangle (the pink level) under a solid white trapezoid that
// rises to the right and covers the red where they overlap.
constexpr Step noise_spectra[] = {
    box(260, 190, 500, 100, RED),
    fill(490, 120, 0, RED, RED),
    line(260, 100, 500, 100, WHITE),
    line(500, 100, 500, 250, WHITE),
    line(500, 250, 260, 130, WHITE),
    line(260, 130, 260, 100, WHITE),
    fill(270, 110, 0, WHITE, WHITE),
    line(370, 190, 500, 190, RED),     // the pink level again, across the white
    line(260, 240, 260, 100, BLACK),
    line(260, 100, 510, 100, BLACK),
    label("FREQUENCY", 520, 110, 4, WHITE),
    label("ENERGY", 230, 260, 4, WHITE),
    label("Pink", 270, 190, 3, BLACK),
    label("Noise", 270, 170, 3, BLACK),
    label("White", 430, 170, 3, BLACK),
    label("Noise", 430, 150, 3, BLACK),
    label("20", 250, 80, 3, BLACK),
    label("20K", 480, 80, 3, BLACK),
};

}  // namespace

void pic_white_noise_bands(int16_t x, int16_t y) { draw_noise_bands(white_noise_bands, x, y); }
void pic_pink_noise_bands(int16_t x, int16_t y) { draw_noise_bands(pink_noise_bands, x, y); }
void pic_noise_spectra(int16_t x, int16_t y) { draw_steps(noise_spectra, x, y); }
