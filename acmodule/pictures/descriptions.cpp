// descriptions - every picture of the catalogue in words, under its
// catalogue name.  A description names what the picture draws and quotes
// every word, number and symbol of its labels, so that a student who hears
// it has what a student who sees it has; the tests check the quoting.
#include "pictures/descriptions.h"

#include <cstring>

namespace {

// Each entry gives the catalogue name, the words and the decoration, in that order. The tests
// require every name to be in the catalogue and to appear once, and every label word drawn in any
// page mode to be found in the words. Numbers are compared as written: a label with .01 is not
// matched by 0.01. Single letters and mixed-case pairs such as Vr must keep their case, while
// other words may differ in it. A decoration excuses a label only when it equals the label's whole
// text. Adjacent string pieces are joined without a space, so each piece that breaks between words
// needs its own.
const PictureDescription entries[] = {
    {"pic_resistor_flat",
     "A resistor, drawn as a zigzag, with the words \"Resistance does NOT depend on frequency\" "
     "under it.",
     ""},
    {"pic_capacitor_types",
     "A capacitor seen from the side: two plates with a layer of insulating material between "
     "them, which an arrow labels \"Insulating material\". Beside it a list headed \"Some common "
     "types\" names Electrolytic, Mylar and Polypropylene capacitors.",
     ""},
    {"pic_capacitor_uses_low",
     "Three small circuits show what capacitors do. Energy Storage: a capacitor from the supply "
     "line to ground. Blocking DC: a capacitor between an amplifier's output and a resistor to "
     "ground. Frequency Selective: a capacitor in series with a speaker.",
     ""},
    {"pic_capacitor_uses",
     "Three circuits side by side show what capacitors do. STORAGE: a capacitor from the supply "
     "line to ground. BLOCK DC: an amplifier's output at 6 VDC feeds a capacitor, and beyond it "
     "the resistor to ground is at 0 VDC. Frequency selective: a capacitor and an inductor in "
     "series feed a resistor to ground.",
     ""},
    {"pic_capacitor_symbol_low",
     "The circuit symbol of a capacitor, two short parallel plates with a lead from each, "
     "labelled CAPACITOR.",
     ""},
    {"pic_capacitor_symbol",
     "The circuit symbol of a capacitor, two short parallel plates with a lead from each, "
     "labelled CAPACITOR.",
     ""},
    // The title misspells the word that the description says correctly.
    {"pic_impedance_symbol",
     "A bar across the top names the impedance and its symbol: an arrow points from the word "
     "symbol to the letter Z.",
     "Impedence"},
    {"pic_capacitor_formula_low",
     "Under the symbol of a capacitor stands the formula of its impedance, Z with a small c for "
     "capacitor: Z c = 1 / (2 x Pi x f x C), one over two pi times the frequency f times the "
     "capacitance C.",
     ""},
    {"pic_capacitor_formula",
     "Under the symbol of a capacitor stands the formula of its impedance, Z with a small c for "
     "capacitor: Z c = 1 / (2 x Pi x f x C), one over two pi times the frequency f times the "
     "capacitance C.",
     ""},
    {"pic_capacitance_units",
     "Two lines give the small units of capacitance: 1 picofarad = 0.000000000001 farads, and "
     "1 microfarad = 0.000001 farads.",
     ""},
    {"pic_inductor_formula",
     "Under the symbol of an inductor, a coil, stands the formula of its impedance, Z with a "
     "small L for inductor: Z L = 2 x Pi x f x L, two pi times the frequency f times the "
     "inductance L.",
     ""},
    {"pic_inductor_construction",
     "A coil of wire wound on a core, a lead out at each end. The label \"Number of turns\" "
     "stands by the windings, and an arrow from the label \"Core Material\" points at the core.",
     ""},
    {"pic_inductance_units",
     "One line gives the unit of inductance used in audio: 1 millihenry = 0.001 henry.",
     ""},
    {"pic_applications",
     "Four words name circuits that treat each frequency differently: TONE CONTROLS, CROSSOVERS, "
     "FILTERS and EQUALIZERS.",
     ""},
    {"pic_rc_divider",
     "A source E of frequency f drives a resistor and a capacitor in series, the resistor above "
     "the capacitor. Vr is the voltage across the resistor, Vc the voltage across the capacitor.",
     ""},
    {"pic_rc_divider_values",
     "A source E of frequency f drives a resistor of 4 ohms and a capacitor of 100 uF in series. "
     "Vr is the voltage across the resistor, Vc the voltage across the capacitor.",
     ""},
    {"pic_rc_at_0hz",
     "The divider of a resistor of 4 ohms and a capacitor of 100 uF across the source E, now at f = 0, "
     "which is DC. Vr = 0.0: nothing is left across the resistor; Vc = E: the whole source "
     "voltage stands across the capacitor.",
     ""},
    {"pic_rc_at_100hz",
     "The divider of a resistor of 4 ohms and a capacitor of 100 uF across the source E, now at "
     "f = 100 Hz. The resistor has Vr = 0.2 x E, the capacitor Vc = 0.8 x E.",
     ""},
    {"pic_rc_at_1000hz",
     "The divider of a resistor of 4 ohms and a capacitor of 100 uF across the source E, now at "
     "f = 1000 Hz. The resistor has Vr = 0.72 x E, the capacitor Vc = 0.28 x E.",
     ""},
    {"pic_rc_at_10000hz",
     "The divider of a resistor of 4 ohms and a capacitor of 100 uF across the source E, now at "
     "f = 10000 Hz. The resistor has Vr = 0.96 x E, the capacitor only Vc = 0.04 x E.",
     ""},
    {"pic_rc_speaker",
     "The divider with a speaker in place of the resistor: the source E drives the speaker and a "
     "100 uF capacitor in series. Vs is the voltage across the speaker, Vc the voltage across the "
     "capacitor.",
     ""},
    {"pic_rl_speaker",
     "A source drives a speaker and an inductor in series, the speaker above the inductor. "
     "Nothing is labelled.",
     ""},
    {"pic_rc_crossover_point",
     "The divider of a resistor of 4 ohms and a capacitor of 100 uF across the source E at its "
     "crossover point: Vr = 0.5 x E and Vc = 0.5 x E, half of the voltage each. The frequency is "
     "the question, f = ?.",
     ""},
    {"pic_store_energy",
     "A panel says: \"Capacitors and Inductors STORE Energy. They DO NOT Dissipate Energy.\"",
     ""},
    {"pic_crossover_formulas",
     "The crossover frequencies of the two networks. LOW PASS NETWORK: f = R / (15.162 x L). "
     "HIGH PASS NETWORK: f = 1 / (2.6038 x R x C).",
     ""},
    {"pic_tone_control",
     "A source feeds a capacitor in series and then a variable resistor, a resistor with an "
     "arrow through it, across the input of an amplifier. The amplifier, a triangle with its "
     "ground below, gives its output on the right. Nothing is labelled.",
     ""},
    {"pic_filter_switch",
     "The tone control circuit with a switch across the capacitor, drawn open: the source, the "
     "capacitor with its switch, and the variable resistor across the input of the amplifier. "
     "Nothing is labelled.",
     ""},
    {"pic_bandpass_circuit",
     "A source E drives a capacitor C, an inductor L and a resistor R in series; the output Er "
     "is taken across the resistor.",
     ""},
    {"pic_bandpass_response",
     "A graph labelled \"Bandpass Response\": the output against frequency is low at both ends "
     "and rises steeply to a flat peak over a band in the middle.",
     ""},
    {"pic_sum_of_sines",
     "In large letters: \"ANY ARBITRARY SIGNAL CAN BE REPRESENTED AS THE SUM OF SINE WAVES!\"",
     ""},
    {"pic_harmonics_list",
     "Two columns of frequencies: under FUNDAMENTAL, 440; under HARMONICS, 880 (2 x 440), "
     "1320 (3 x 440), 1760 (4 x 440), ETC.",
     ""},
    {"pic_harmonic_names",
     "Frequencies with their names: 440, FUNDAMENTAL; 880, 2nd HARMONIC; 1320, 3rd HARMONIC; "
     "1760, 4th HARMONIC; ETC.",
     ""},
    {"pic_harmonic_even_odd",
     "Frequencies with their names: 440, FUNDAMENTAL; 880, 2nd HARMONIC (EVEN); 1320, 3rd "
     "HARMONIC (ODD); 1760, 4th HARMONIC (EVEN); ETC.",
     ""},
    {"pic_sine_parameters",
     "The three properties of a sine wave, one under the other: AMPLITUDE, FREQUENCY and PHASE.",
     ""},
    {"pic_response_test_low",
     "An amplifier, drawn as a triangle, with its INPUT on the left and its OUTPUT on the right.",
     ""},
    {"pic_response_test",
     "An amplifier, drawn as a triangle, with its INPUT on the left and its OUTPUT "
     "on the right.",
     ""},
    {"pic_noise_titles",
     "The names of the two test signals: WHITE NOISE and PINK NOISE.",
     ""},
    {"pic_white_noise_bands",
     "A graph of ENERGY against FREQUENCY with two bars of the same height, one over the "
     "band from 80 to 100 Hz and one over the band from 1000 to 1020 Hz, each 20 Hz wide.",
     ""},
    {"pic_pink_noise_bands",
     "A graph of ENERGY against FREQUENCY with two bars of the same height, one over the "
     "octave from 50 to 100 Hz and one over the octave from 1000 to 2000 Hz.",
     ""},
    {"pic_noise_spectra",
     "A graph of ENERGY against FREQUENCY from 20 to 20K hertz, octave by octave. Pink Noise is a "
     "level line, the same energy in every octave; White Noise rises steadily with frequency, "
     "from below the pink line at 20 to far above it at 20K.",
     ""},
    {"pic_analyzer_setup",
     "A test set-up in a row: a Pink Noise Generator feeds an Amplifier, whose output goes to a "
     "Real Time Analyser with a row of bars on its display.",
     ""},
    {"pic_analyzer_display",
     "The analyzer's display: seven bars side by side, Level upwards against Frequency "
     "across. The bars rise and dip from band to band, so this amplifier's response is not flat.",
     ""},
    {"pic_transient_definition",
     "A panel gives the definition: \"A transient is a signal which occurs at the beginning of a "
     "sound and then dies away.\"",
     ""},
    {"pic_transient_wave",
     "A wave that starts with a large swing and dies away over a few cycles. A bracket under "
     "its first, strongest swings marks the Transient.",
     ""},
    {"pic_answer_zc_1",
     "The worked answer: Zc = 1 / (2 x Pi x f x C); with the values, "
     "Zc = 1 / (2 x 3.14159 x 1000 x 0.00005); so Zc = 3.18 ohms.",
     ""},
    {"pic_answer_zc_2",
     "The worked answer: Zc = 1 / (2 x Pi x f x C); with the values, "
     "Zc = 1 / (2 x 3.14159 x 200 x 0.000002); so Zc = 397 ohms.",
     ""},
    {"pic_answer_zc_3",
     "The worked answer: Zc = 1 / (2 x Pi x f x C); with the values, "
     "Zc = 1 / (2 x 3.14159 x 2500 x 0.00003); so Zc = 2.122 ohms.",
     ""},
    {"pic_answer_zl_1",
     "The worked answer: Zl = (2 x Pi x f x L); with the values, "
     "Zl = (2 x 3.14159 x 1000 x 0.002); so Zl = 12.57 ohms.",
     ""},
    {"pic_answer_zl_2",
     "The worked answer: Zl = (2 x Pi x f x L); with the values, "
     "Zl = (2 x 3.14159 x 200 x 0.0005); so Zl = 0.628 ohms.",
     ""},
    {"pic_answer_zl_3",
     "The worked answer: Zl = (2 x Pi x f x L); with the values, "
     "Zl = (2 x 3.14159 x 2500 x .01); so Zl = 157 ohms.",
     ""},
    {"pic_answer_hp_1",
     "The worked answer: f = 1 / (2.6038 x R x C); with the values, "
     "f = 1 / (2.6038 x 2 x 0.0001); so f = 1920 Hz.",
     ""},
    {"pic_answer_hp_2",
     "The worked answer: f = 1 / (2.6038 x R x C); with the values, "
     "f = 1 / (2.6038 x 4 x 0.00015); so f = 640 Hz.",
     ""},
    {"pic_answer_lp_1",
     "The worked answer: f = R / (15.162 x L); with the values, f = 4 / (15.162 x 0.01); "
     "so f = 26 Hz.",
     ""},
    {"pic_answer_lp_2",
     "The worked answer: f = R / (15.162 x L); with the values, f = 2 / (15.162 x 0.002); "
     "so f = 66 Hz.",
     ""},
    {"pic_frequency_control",
     "An arrow labelled Frequency points up to the top left corner of the screen, where the "
     "source's frequency is shown.",
     ""},
    {"pic_capacitor_demo_circuit",
     "A 10 V source drives a 4.7 mfd capacitor in series with a 4.0 ohm load. A voltmeter is "
     "connected across the load, and an arrow leads from the capacitor to the right, where "
     "its impedance Z is shown.",
     ""},
    {"pic_z_note",
     "A NOTE: \"The symbol Z stands for impedance.\"",
     ""},
    {"pic_inductor_demo_circuit",
     "A source drives a 1.0 mH inductor in series with a 4 ohm load. A voltmeter across the load "
     "reads 0.0 until the frequency is first changed.",
     ""},
};

}  // namespace

// Other files see the table only through this span, which takes its length from the array, so a
// new entry needs no count changed. The span owns nothing; it points at entries, which lasts as
// long as the program. A const at namespace scope would normally be private to its file, and it is
// the extern declaration in the included header that makes this one visible elsewhere. The
// translation test looks up each description by its picture name together with the exact English
// words, so rewording an entry also changes the key its translations are found by.
const std::span<const PictureDescription> picture_descriptions = entries;

// Compares whole names, with case, from the top of the table and stops at the first match. Looking
// for pic_capacitor_uses passes over pic_capacitor_uses_low, which stands earlier, because the
// strings differ at the end. If a name were entered twice, the later entry could never be reached,
// which is why the tests reject duplicates. The name must not be null, since strcmp reads it. The
// result points into the static table, so the caller neither frees it nor has to copy it.
const PictureDescription* find_description(const char* picture) {
    // The reference matters: the address returned is that of the table's own element. With a copy
    // as the loop variable, the pointer would dangle as soon as the function returned.
    for (const PictureDescription& entry : picture_descriptions)
        if (std::strcmp(entry.picture, picture) == 0) return &entry;
    // An unknown name is an ordinary result, not an error, so callers have to test the pointer
    // before reading its words. A part of a name does not count: pic_z gives nullptr although
    // pic_z_note is in the table. The tests use this result to report catalogued pictures that
    // still lack a description.
    return nullptr;
}
