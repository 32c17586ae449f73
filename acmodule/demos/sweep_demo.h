// The two frequency demonstrations: the user steps a sine source up and
// down and watches the reactance and the voltage across the 4 ohm load.
#pragma once

#include <cstdint>

// Page 396 (capacitor) and page 399 (inductor); both take (x, top y, line
// count) like a lesson page and leave current_page at the page after them.
void capacitor_sweep_demo(int16_t x, int16_t y, int16_t line_count);
void inductor_sweep_demo(int16_t x, int16_t y, int16_t line_count);

// "Z = %5.1f" in the box beside the voltmeter.
void show_impedance_readout(float z);

// The frequency ladder 100, 200, ..., 900, 1000, 2000, ..., 20000 Hz.
float step_frequency_up(float f);
float step_frequency_down(float f);

// The reactance of each circuit at f, and the voltmeter's reading for it.
float capacitor_impedance(float f);
float inductor_impedance(float f);
float load_reading(float z);
