#include "pictures/catalogue.h"

#include <iterator>

#include "demos/demo_pictures.h"

namespace {

constexpr uint8_t ALL = IN_ALL_MODES;
constexpr uint8_t LOW_6_8 = IN_MODE_6 | IN_MODE_8;
constexpr uint8_t HIGH_16_18 = IN_MODE_16 | IN_MODE_18;
constexpr uint8_t NOT_6 = IN_MODE_8 | IN_MODE_16 | IN_MODE_18;

}  // namespace

const CatalogueEntry picture_catalogue[] = {
    //  name                            routine                       pages              dx   dy  modes  class
    {"pic_resistor_flat",            pic_resistor_flat,            {40},                0,   0, ALL,        4},
    {"pic_capacitor_types",          pic_capacitor_types,          {42},                0,   0, ALL,        4},
    {"pic_capacitor_uses_low",       pic_capacitor_uses_low,       {44},                0,   0, IN_MODE_6,  4},
    {"pic_capacitor_uses",           pic_capacitor_uses,           {44},                0,   0, NOT_6,      4},
    {"pic_capacitor_symbol_low",     pic_capacitor_symbol_low,     {50},                0,   0, LOW_6_8,    4},
    {"pic_capacitor_symbol",         pic_capacitor_symbol,         {50},                0,   0, HIGH_16_18, 4},
    {"pic_impedance_symbol",         pic_impedance_symbol,         {60},                0,   0, ALL,        3},
    {"pic_capacitor_formula_low",    pic_capacitor_formula_low,    {60, 70},            0,   0, LOW_6_8,    5},
    {"pic_capacitor_formula",        pic_capacitor_formula,        {60, 70},            0,   0, HIGH_16_18, 5},
    {"pic_capacitance_units",        pic_capacitance_units,        {80},                0,   0, ALL,        4},
    {"pic_inductor_formula",         pic_inductor_formula,         {90, 100},         -50,   0, ALL,        5},
    {"pic_inductor_construction",    pic_inductor_construction,    {92},                0,   0, ALL,        4},
    {"pic_inductance_units",         pic_inductance_units,         {110},               0,   0, ALL,        4},
    {"pic_applications",             pic_applications,             {120},               0,   0, ALL,        5},
    {"pic_rc_divider",               pic_rc_divider,               {130},               0,   0, ALL,        5},
    {"pic_rc_divider_values",        pic_rc_divider_values,        {140},               0,   0, ALL,        5},
    {"pic_rc_at_0hz",                pic_rc_at_0hz,                {150},               0,   0, ALL,        5},
    {"pic_rc_at_100hz",              pic_rc_at_100hz,              {160},             -30,   0, ALL,        5},
    {"pic_rc_at_1000hz",             pic_rc_at_1000hz,             {170},             -30,   0, ALL,        5},
    {"pic_rc_at_10000hz",            pic_rc_at_10000hz,            {180},             -30,   0, ALL,        5},
    {"pic_rc_speaker",               pic_rc_speaker,               {190, 200, 210},     0,   0, ALL,        5},
    {"pic_rl_speaker",               pic_rl_speaker,               {220, 230},          0,   0, ALL,        0},
    {"pic_rc_crossover_point",       pic_rc_crossover_point,       {240},             -30,   0, ALL,        5},
    {"pic_store_energy",             pic_store_energy,             {270},               0,   0, ALL,        4},
    {"pic_crossover_formulas",       pic_crossover_formulas,       {290, 300},          0,   0, ALL,        4},
    {"pic_tone_control",             pic_tone_control,             {410, 420},          0,   0, ALL,        0},
    {"pic_filter_switch",            pic_filter_switch,            {430},               0,   0, ALL,        0},
    {"pic_bandpass_circuit",         pic_bandpass_circuit,         {450},               0,   0, ALL,        5},
    {"pic_bandpass_response",        pic_bandpass_response,        {455},               0,   0, ALL,        4},
    {"pic_sum_of_sines",             pic_sum_of_sines,             {480},             -30,   0, ALL,        5},
    {"pic_harmonics_list",           pic_harmonics_list,           {500},               0,   0, ALL,        4},
    {"pic_harmonic_names",           pic_harmonic_names,           {510},               0,   0, ALL,        4},
    {"pic_harmonic_even_odd",        pic_harmonic_even_odd,        {520},             -50,   0, ALL,        4},
    {"pic_sine_parameters",          pic_sine_parameters,          {530},               0,   0, ALL,        5},
    {"pic_response_test_low",        pic_response_test_low,        {560},               0, -20, IN_MODE_6,  4},
    {"pic_response_test",            pic_response_test,            {560},               0,   0, NOT_6,      4},
    {"pic_noise_titles",             pic_noise_titles,             {570},               0,   0, ALL,        5},
    {"pic_white_noise_bands",        pic_white_noise_bands,        {580},               0,   0, ALL,        4},
    {"pic_pink_noise_bands",         pic_pink_noise_bands,         {590},               0,   0, ALL,        4},
    {"pic_noise_spectra",            pic_noise_spectra,            {600},               0, -20, ALL,        3},
    {"pic_analyzer_setup",           pic_analyzer_setup,           {610},              20,   0, ALL,        4},
    {"pic_analyzer_display",         pic_analyzer_display,         {620},               0,   5, ALL,        4},
    {"pic_transient_definition",     pic_transient_definition,     {640},               0,   0, ALL,        5},
    {"pic_transient_wave",           pic_transient_wave,           {650, 660},          0,   0, ALL,        4},
    {"pic_answer_zc_1",              pic_answer_zc_1,              {10000},             0,   0, ALL,        4},
    {"pic_answer_zc_2",              pic_answer_zc_2,              {10020},             0,   0, ALL,        4},
    {"pic_answer_zc_3",              pic_answer_zc_3,              {10040},             0,   0, ALL,        4},
    {"pic_answer_zl_1",              pic_answer_zl_1,              {11000},             0,   0, ALL,        4},
    {"pic_answer_zl_2",              pic_answer_zl_2,              {11020},             0,   0, ALL,        4},
    {"pic_answer_zl_3",              pic_answer_zl_3,              {11040},             0,   0, ALL,        4},
    {"pic_answer_hp_1",              pic_answer_hp_1,              {12000},             0,   0, ALL,        4},
    {"pic_answer_hp_2",              pic_answer_hp_2,              {12020},             0,   0, ALL,        4},
    {"pic_answer_lp_1",              pic_answer_lp_1,              {13000},             0,   0, ALL,        4},
    {"pic_answer_lp_2",              pic_answer_lp_2,              {13020},             0,   0, ALL,        4},
    // the demonstration pages
    {"pic_frequency_control",        pic_frequency_control,        {396, 399},          0,   0, ALL,        4},
    {"pic_capacitor_demo_circuit",   pic_capacitor_demo_circuit,   {396},               0,   0, ALL,        4},
    {"pic_z_note",                   pic_z_note,                   {396},               0,  20, ALL,        4},
    {"pic_inductor_demo_circuit",    pic_inductor_demo_circuit,    {399},               0,   0, ALL,        4},
};
const int picture_catalogue_count = static_cast<int>(std::size(picture_catalogue));

const PicturePage picture_pages[] = {
    // page  font reset
    {40, false},    {42, true},     {44, true},     {50, false},    {60, true},
    {70, true},     {80, false},    {90, true},     {92, true},     {100, true},
    {110, false},   {120, true},    {130, true},    {140, true},    {150, true},
    {160, true},    {170, true},    {180, true},    {190, true},    {200, true},
    {210, true},    {220, true},    {230, true},    {240, true},    {270, true},
    {290, true},    {300, true},    {396, false},   {399, false},   {410, false},
    {420, false},   {430, false},   {450, true},    {455, true},    {480, true},
    {500, false},   {510, false},   {520, false},   {530, true},    {560, false},
    {570, true},    {580, true},    {590, true},    {600, true},    {610, true},
    {620, true},    {640, true},    {650, true},    {660, true},    {10000, false},
    {10020, false}, {10040, false}, {11000, false}, {11020, false}, {11040, false},
    {12000, false}, {12020, false}, {13000, false}, {13020, false},
};
const int picture_page_count = static_cast<int>(std::size(picture_pages));
