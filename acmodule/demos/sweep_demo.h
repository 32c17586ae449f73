// The two frequency demonstrations: the user steps a sine source up and
// down and watches the reactance and the voltage across the 4 ohm load.
#pragma once

#include <cstdint>

#include "pictures/illustrations.h"

struct SweepDemo {
    float (*impedance)(float f);
    PictureCall pictures[3];
};

// The capacitor and the inductor circuit; the page table names the pages
// that show them.
extern const SweepDemo capacitor_sweep;
extern const SweepDemo inductor_sweep;

// Shows the page's text panel at (x, top y) like a lesson page, the
// pictures and the voltmeter, then steps the frequency until F10.
void run_sweep_demo(const SweepDemo& demo, const char* const* lines, int16_t line_count,
                    int16_t x, int16_t y);

// "Z = %5.1f" in the box beside the voltmeter.
void show_impedance_readout(float z);

// The frequency ladder 100, 200, ..., 900, 1000, 2000, ..., 20000 Hz.
float step_frequency_up(float f);
float step_frequency_down(float f);

// The reactance of each circuit at f, and the voltmeter's reading for it.
float capacitor_impedance(float f);
float inductor_impedance(float f);
float load_reading(float z);
