// The pictures of the two frequency demonstrations.  Like the lesson
// illustrations, each takes a design-unit offset (x, y) added to every
// coordinate and leaves the font of its last label selected.
#pragma once

#include <cstdint>

// The "Frequency" arrow above the circuit.
void pic_frequency_control(int16_t x, int16_t y);
// Source, 4.7 mfd capacitor and 4 ohm load, with the arrow to the readout.
void pic_capacitor_demo_circuit(int16_t x, int16_t y);
// "NOTE: The symbol Z stands for impedance."
void pic_z_note(int16_t x, int16_t y);
// Source, 1.0 mH inductor and 4 ohm load, with its own voltmeter ground.
void pic_inductor_demo_circuit(int16_t x, int16_t y);
