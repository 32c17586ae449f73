// noise - white and pink noise as two equal bars over their bands, and the
// spectra of both: pink flat, white rising.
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
        line(570, 80, 190, 80, 0),
        line(190, 80, 190, 220, 0),
        label(bands.lowest, 280, 70, 3, 15),
        label("100", 320, 70, 3, 15),
        label("1000", 460, 70, 3, 15),
        label(bands.highest, 510, 70, 3, 15),
        label("FREQUENCY", 580, 90, 4, 4),
        label("ENERGY", 150, 240, 4, 4),
    };
    draw_steps(steps, x, y);
}

// A solid red rectangle (the pink level) under a solid white trapezoid that
// rises to the right and covers the red where they overlap.
constexpr Step noise_spectra[] = {
    box(260, 190, 500, 100, 4),
    fill(490, 120, 0, 4, 4),
    line(260, 100, 500, 100, 15),
    line(500, 100, 500, 250, 15),
    line(500, 250, 260, 130, 15),
    line(260, 130, 260, 100, 15),
    fill(270, 110, 0, 15, 15),
    line(370, 190, 500, 190, 4),     // the pink level again, across the white
    line(260, 240, 260, 100, 0),
    line(260, 100, 510, 100, 0),
    label("FREQUENCY", 520, 110, 4, 15),
    label("ENERGY", 230, 260, 4, 15),
    label("Pink", 270, 190, 3, 0),
    label("Noise", 270, 170, 3, 0),
    label("White", 430, 170, 3, 0),
    label("Noise", 430, 150, 3, 0),
    label("20", 250, 80, 3, 0),
    label("20K", 480, 80, 3, 0),
};

}  // namespace

void pic_white_noise_bands(int16_t x, int16_t y) { draw_noise_bands(white_noise_bands, x, y); }
void pic_pink_noise_bands(int16_t x, int16_t y) { draw_noise_bands(pink_noise_bands, x, y); }
void pic_noise_spectra(int16_t x, int16_t y) { draw_steps(noise_spectra, x, y); }
