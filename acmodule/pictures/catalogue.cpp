// catalogue - every picture of the module by name.
#include "pictures/catalogue.h"

#include "draw/primitives.h"
#include "pictures/demo_pictures.h"

namespace {

// Ties each picture routine to a name and draws pictures so that their labels can be translated.
// draw_picture finds the routine's entry through find_picture, makes the entry's name the current
// owner of the labels, runs the routine and then clears the owner again. picture_catalogue gives
// other code the same table to walk through. Names and routines must both be unique, because
// entries are found by routine and translations by name.
constexpr CatalogueEntry entries[] = {
    {"pic_resistor_flat",            pic_resistor_flat},
    {"pic_capacitor_types",          pic_capacitor_types},
    {"pic_capacitor_uses_low",       pic_capacitor_uses_low},
    {"pic_capacitor_uses",           pic_capacitor_uses},
    {"pic_capacitor_symbol_low",     pic_capacitor_symbol_low},
    {"pic_capacitor_symbol",         pic_capacitor_symbol},
    {"pic_impedance_symbol",         pic_impedance_symbol},
    {"pic_capacitor_formula_low",    pic_capacitor_formula_low},
    {"pic_capacitor_formula",        pic_capacitor_formula},
    {"pic_capacitance_units",        pic_capacitance_units},
    {"pic_inductor_formula",         pic_inductor_formula},
    {"pic_inductor_construction",    pic_inductor_construction},
    {"pic_inductance_units",         pic_inductance_units},
    {"pic_applications",             pic_applications},
    {"pic_rc_divider",               pic_rc_divider},
    {"pic_rc_divider_values",        pic_rc_divider_values},
    {"pic_rc_at_0hz",                pic_rc_at_0hz},
    {"pic_rc_at_100hz",              pic_rc_at_100hz},
    {"pic_rc_at_1000hz",             pic_rc_at_1000hz},
    {"pic_rc_at_10000hz",            pic_rc_at_10000hz},
    {"pic_rc_speaker",               pic_rc_speaker},
    {"pic_rl_speaker",               pic_rl_speaker},
    {"pic_rc_crossover_point",       pic_rc_crossover_point},
    {"pic_store_energy",             pic_store_energy},
    {"pic_crossover_formulas",       pic_crossover_formulas},
    {"pic_tone_control",             pic_tone_control},
    {"pic_filter_switch",            pic_filter_switch},
    {"pic_bandpass_circuit",         pic_bandpass_circuit},
    {"pic_bandpass_response",        pic_bandpass_response},
    {"pic_sum_of_sines",             pic_sum_of_sines},
    {"pic_harmonics_list",           pic_harmonics_list},
    {"pic_harmonic_names",           pic_harmonic_names},
    {"pic_harmonic_even_odd",        pic_harmonic_even_odd},
    {"pic_sine_parameters",          pic_sine_parameters},
    {"pic_response_test_low",        pic_response_test_low},
    {"pic_response_test",            pic_response_test},
    {"pic_noise_titles",             pic_noise_titles},
    {"pic_white_noise_bands",        pic_white_noise_bands},
    {"pic_pink_noise_bands",         pic_pink_noise_bands},
    {"pic_noise_spectra",            pic_noise_spectra},
    {"pic_analyzer_setup",           pic_analyzer_setup},
    {"pic_analyzer_display",         pic_analyzer_display},
    {"pic_transient_definition",     pic_transient_definition},
    {"pic_transient_wave",           pic_transient_wave},
    {"pic_answer_zc_1",              pic_answer_zc_1},
    {"pic_answer_zc_2",              pic_answer_zc_2},
    {"pic_answer_zc_3",              pic_answer_zc_3},
    {"pic_answer_zl_1",              pic_answer_zl_1},
    {"pic_answer_zl_2",              pic_answer_zl_2},
    {"pic_answer_zl_3",              pic_answer_zl_3},
    {"pic_answer_hp_1",              pic_answer_hp_1},
    {"pic_answer_hp_2",              pic_answer_hp_2},
    {"pic_answer_lp_1",              pic_answer_lp_1},
    {"pic_answer_lp_2",              pic_answer_lp_2},
    // the demonstration pages
    {"pic_frequency_control",        pic_frequency_control},
    {"pic_capacitor_demo_circuit",   pic_capacitor_demo_circuit},
    {"pic_z_note",                   pic_z_note},
    {"pic_inductor_demo_circuit",    pic_inductor_demo_circuit},
};

}  // namespace

// A view of the table, not a copy: the entries have static storage, so the view and pointers into
// it stay valid for the whole run.
const std::span<const CatalogueEntry> picture_catalogue = entries;

// Compares function addresses one by one from the start, so if a routine were listed twice the
// first entry would win.
const CatalogueEntry* find_picture(Illustration routine) {
    // Must stay a reference, since the address of the entry is returned; a copy would be gone by
    // then.
    for (const CatalogueEntry& entry : picture_catalogue)
        if (entry.routine == routine) return &entry;
    // Also the result for a null routine, as no entry holds one.
    return nullptr;
}

// Calling a picture's routine directly skips the naming done here, so its labels would not be
// looked up as that picture's own.
void draw_picture(const PictureCall& call) {
    // Leaves before the label owner is touched, so an empty call has no effect at all.
    if (!call.routine) return;
    const CatalogueEntry* entry = find_picture(call.routine);
    // Has to come before the routine runs, because labels are worded as they are drawn. For
    // pic_noise_spectra the label ENERGY is then looked up under "label pic_noise_spectra", apart
    // from the same word in another picture.
    start_picture_labels(entry ? entry->name : nullptr);
    call.routine(call.dx, call.dy);
    // Ends this picture's hold on the labels, so that text drawn later is not looked up under its
    // name.
    start_picture_labels(nullptr);
}
