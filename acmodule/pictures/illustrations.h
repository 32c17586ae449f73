// The pictures drawn beside lesson pages.  Each takes a design-unit offset
// (x, y) that is added to every coordinate it hands to the drawing library,
// draws only through the primitives and symbols, and leaves the font of its
// last label selected.
#pragma once

#include <cstdint>

using Illustration = void (*)(int16_t x, int16_t y);

// One picture of a page and the design-unit offset it is drawn at.
struct PictureCall {
    Illustration routine = nullptr;
    int16_t dx = 0;
    int16_t dy = 0;
};

// Circuits, formulas and worked answers.
void pic_resistor_flat(int16_t x, int16_t y);
void pic_capacitor_symbol(int16_t x, int16_t y);
void pic_capacitor_symbol_low(int16_t x, int16_t y);
void pic_capacitor_formula(int16_t x, int16_t y);
void pic_capacitor_formula_low(int16_t x, int16_t y);
void pic_inductor_formula(int16_t x, int16_t y);
void pic_applications(int16_t x, int16_t y);
void pic_rc_divider(int16_t x, int16_t y);
void pic_rc_divider_values(int16_t x, int16_t y);
void pic_rc_at_0hz(int16_t x, int16_t y);
void pic_rc_at_100hz(int16_t x, int16_t y);
void pic_rc_at_1000hz(int16_t x, int16_t y);
void pic_rc_at_10000hz(int16_t x, int16_t y);
void pic_rc_speaker(int16_t x, int16_t y);
void pic_rl_speaker(int16_t x, int16_t y);
void pic_rc_crossover_point(int16_t x, int16_t y);
void pic_store_energy(int16_t x, int16_t y);
void pic_crossover_formulas(int16_t x, int16_t y);
void pic_answer_zc_1(int16_t x, int16_t y);
void pic_answer_zc_2(int16_t x, int16_t y);
void pic_answer_zc_3(int16_t x, int16_t y);
void pic_answer_zl_1(int16_t x, int16_t y);
void pic_answer_zl_2(int16_t x, int16_t y);
void pic_answer_zl_3(int16_t x, int16_t y);
void pic_answer_hp_1(int16_t x, int16_t y);
void pic_answer_hp_2(int16_t x, int16_t y);
void pic_answer_lp_1(int16_t x, int16_t y);
void pic_answer_lp_2(int16_t x, int16_t y);
void pic_tone_control(int16_t x, int16_t y);
void pic_filter_switch(int16_t x, int16_t y);
void pic_bandpass_circuit(int16_t x, int16_t y);

// Signals, noise and components.
void pic_sum_of_sines(int16_t x, int16_t y);
void pic_harmonics_list(int16_t x, int16_t y);
void pic_harmonic_names(int16_t x, int16_t y);
void pic_harmonic_even_odd(int16_t x, int16_t y);
void pic_sine_parameters(int16_t x, int16_t y);
void pic_response_test(int16_t x, int16_t y);
void pic_response_test_low(int16_t x, int16_t y);
void pic_noise_titles(int16_t x, int16_t y);
void pic_white_noise_bands(int16_t x, int16_t y);
void pic_pink_noise_bands(int16_t x, int16_t y);
void pic_noise_spectra(int16_t x, int16_t y);
void pic_analyzer_setup(int16_t x, int16_t y);
void pic_analyzer_display(int16_t x, int16_t y);
void pic_transient_definition(int16_t x, int16_t y);
void pic_transient_wave(int16_t x, int16_t y);
void pic_capacitor_types(int16_t x, int16_t y);
void pic_capacitor_uses(int16_t x, int16_t y);
void pic_capacitor_uses_low(int16_t x, int16_t y);
void pic_inductor_construction(int16_t x, int16_t y);
void pic_bandpass_response(int16_t x, int16_t y);
void pic_impedance_symbol(int16_t x, int16_t y);
void pic_capacitance_units(int16_t x, int16_t y);
void pic_inductance_units(int16_t x, int16_t y);
