// page_table - every page the page loop knows, in order of page number.
// Depends on: the pictures of the lesson pages and the demonstrations.
#include "lessons/page_table.h"

#include "demos/sweep_demo.h"
#include "display/display_mode.h"
#include "runner/current_page.h"

namespace {

constexpr PageKind LESSON = PageKind::lesson;
constexpr PageKind QUIZ = PageKind::quiz;
constexpr PageKind DEMO = PageKind::demonstration;
constexpr bool yes = true;
constexpr bool no = false;

constexpr PictureList one(Illustration routine, int16_t dx = 0, int16_t dy = 0) {
    PictureList list;
    list.calls[0] = {routine, dx, dy};
    return list;
}

constexpr PictureList two(Illustration first, Illustration second) {
    PictureList list;
    list.calls[0] = {first, 0, 0};
    list.calls[1] = {second, 0, 0};
    return list;
}

constexpr ModePictures every_mode(PictureList list) { return {list, list, list, list}; }

constexpr ModePictures by_mode(PictureList cga, PictureList hercules, PictureList ega,
                               PictureList vga) {
    return {cga, hercules, ega, vga};
}

constexpr ModePictures NONE = {};

}  // namespace

// A page's text stands in lesson_text (a quiz's in the quiz catalogue) under
// its page number.  Quiz rows place their own text, so their panel columns
// are 0; the demonstrations draw their own pictures and name their sweep.
namespace {

constexpr PageRow rows[] = {
    // {page, kind, panel x, top y, font reset, frame redraw, next, next if wrong,  // topic
    //  pictures[, sweep]}: every_mode(list) or by_mode(CGA, Hercules, EGA, VGA),
    //  each list one(routine[, dx, dy]) or two(first, second), the offset (0, 0) unless given
    {   10, LESSON, 140, 450,  no, yes, 20,        0,  // module introduction
     NONE},
    {   20, LESSON, 140, 400,  no,  no, 30,        0,  // recap of module one (DC)
     NONE},
    {   30, LESSON, 140, 400,  no,  no, 40,        0,  // recap of module two (AC)
     NONE},
    {   40, LESSON, 140, 500,  no,  no, 42,        0,  // resistance independent of frequency
     every_mode(one(pic_resistor_flat))},
    {   42, LESSON, 140, 550, yes,  no, 44,        0,  // capacitor construction, dielectrics
     every_mode(one(pic_capacitor_types))},
    {   44, LESSON, 140, 550, yes,  no, 50,        0,  // uses of capacitors
     by_mode(/* CGA */ one(pic_capacitor_uses_low),
             /* Hercules */ one(pic_capacitor_uses),
             /* EGA */ one(pic_capacitor_uses),
             /* VGA */ one(pic_capacitor_uses))},
    {   50, LESSON, 140, 500,  no,  no, 60,        0,  // capacitor impedes current; symbol
     by_mode(/* CGA */ one(pic_capacitor_symbol_low),
             /* Hercules */ one(pic_capacitor_symbol_low),
             /* EGA */ one(pic_capacitor_symbol),
             /* VGA */ one(pic_capacitor_symbol))},
    {   60, LESSON, 140, 480, yes,  no, 70,        0,  // the word impedance; capacitor formula
     by_mode(/* CGA */ two(pic_impedance_symbol, pic_capacitor_formula_low),
             /* Hercules */ two(pic_impedance_symbol, pic_capacitor_formula_low),
             /* EGA */ two(pic_impedance_symbol, pic_capacitor_formula),
             /* VGA */ two(pic_impedance_symbol, pic_capacitor_formula))},
    {   70, LESSON, 140, 500, yes,  no, 80,        0,  // reading the capacitor formula
     by_mode(/* CGA */ one(pic_capacitor_formula_low),
             /* Hercules */ one(pic_capacitor_formula_low),
             /* EGA */ one(pic_capacitor_formula),
             /* VGA */ one(pic_capacitor_formula))},
    {   80, LESSON, 140, 450,  no,  no, 90,        0,  // farads, microfarads, picofarads
     every_mode(one(pic_capacitance_units))},
    {   90, LESSON, 140, 450, yes,  no, 92,        0,  // inductor and its impedance formula
     every_mode(one(pic_inductor_formula, -50, 0))},
    {   92, LESSON, 140, 550, yes,  no, 94,        0,  // inductor construction
     every_mode(one(pic_inductor_construction))},
    {   94, LESSON, 140, 400, yes,  no, 100,       0,  // ideal inductors for now
     NONE},
    {  100, LESSON, 140, 450, yes,  no, 110,       0,  // inductor as inverse of capacitor
     every_mode(one(pic_inductor_formula, -50, 0))},
    {  110, LESSON, 140, 400,  no,  no, 120,       0,  // henries and millihenries
     every_mode(one(pic_inductance_units))},
    {  120, LESSON, 140, 450, yes,  no, 130,       0,  // frequency-sensitive circuits
     every_mode(one(pic_applications))},
    {  130, LESSON, 140, 550, yes,  no, 140,       0,  // series RC as voltage divider
     every_mode(one(pic_rc_divider))},
    {  140, LESSON, 140, 500, yes,  no, 150,       0,  // example values 100 uF, 4 ohms
     every_mode(one(pic_rc_divider_values))},
    {  150, LESSON, 140, 550, yes,  no, 160,       0,  // RC divider at 0 Hz
     every_mode(one(pic_rc_at_0hz))},
    {  160, LESSON, 140, 550, yes,  no, 170,       0,  // RC divider at 100 Hz
     every_mode(one(pic_rc_at_100hz, -30, 0))},
    {  170, LESSON, 140, 500, yes,  no, 180,       0,  // RC divider at 1000 Hz
     every_mode(one(pic_rc_at_1000hz, -30, 0))},
    {  180, LESSON, 140, 500, yes,  no, 190,       0,  // RC divider at 10,000 Hz
     every_mode(one(pic_rc_at_10000hz, -30, 0))},
    {  190, LESSON, 140, 500, yes,  no, 200,       0,  // resistor as speaker: weak lows
     every_mode(one(pic_rc_speaker))},
    {  200, LESSON, 140, 500, yes,  no, 210,       0,  // capacitor blocks lows
     every_mode(one(pic_rc_speaker))},
    {  210, LESSON, 140, 500, yes,  no, 220,       0,  // high-pass network, simple crossover
     every_mode(one(pic_rc_speaker))},
    {  220, LESSON, 140, 450, yes,  no, 230,       0,  // inductor in place of capacitor
     every_mode(one(pic_rl_speaker))},
    {  230, LESSON, 140, 500, yes,  no, 240,       0,  // low-pass network
     every_mode(one(pic_rl_speaker))},
    {  240, LESSON, 140, 500, yes,  no, 250,       0,  // equal voltages at the crossover
     every_mode(one(pic_rc_crossover_point, -30, 0))},
    {  250, LESSON, 140, 450,  no,  no, 270,       0,  // power at half voltage; P = I x E trap
     NONE},
    {  270, LESSON, 140, 500, yes,  no, 280,       0,  // store, not dissipate
     every_mode(one(pic_store_energy))},
    {  280, LESSON, 140, 450,  no,  no, 290,       0,  // why is beyond this module
     NONE},
    {  290, LESSON, 140, 500, yes,  no, 300,       0,  // crossover frequency formulas
     every_mode(one(pic_crossover_formulas))},
    {  300, LESSON, 140, 450, yes,  no, 305,       0,  // solving for component values
     every_mode(one(pic_crossover_formulas))},
    {  305, LESSON, 140, 400,  no,  no, 310,       0,  // half power, not half voltage
     NONE},
    {  310, LESSON, 140, 400,  no,  no, 320,       0,  // more crossovers later
     NONE},
    {  320, QUIZ,     0,   0,  no,  no, 330,   10000,  // quiz: capacitor impedance
     NONE},
    {  330, LESSON, 140, 400,  no,  no, 340,       0,  // correct answer
     NONE},
    {  340, QUIZ,     0,   0,  no,  no, 350,   11000,  // quiz: inductor impedance
     NONE},
    {  350, LESSON, 140, 400,  no,  no, 360,       0,  // correct answer
     NONE},
    {  360, QUIZ,     0,   0,  no,  no, 370,   12000,  // quiz: high-pass crossover frequency
     NONE},
    {  370, LESSON, 140, 400,  no,  no, 380,       0,  // correct answer
     NONE},
    {  380, QUIZ,     0,   0,  no,  no, 390,   13000,  // quiz: low-pass crossover frequency
     NONE},
    {  390, LESSON, 140, 400,  no,  no, 392,       0,  // correct answer
     NONE},
    {  392, LESSON, 140, 400,  no,  no, 394,       0,  // announces a demonstration
     NONE},
    {  394, LESSON, 140, 400,  no,  no, 396,       0,  // how the capacitor demonstration works
     NONE},
    {  396, DEMO,   140, 500,  no,  no, 397,       0,  // capacitor sweep demonstration
     NONE, &capacitor_sweep},
    {  397, LESSON, 140, 550,  no,  no, 398,       0,  // same experiment with an inductor
     NONE},
    {  398, LESSON, 140, 500,  no,  no, 399,       0,  // how the inductor demonstration works
     NONE},
    {  399, DEMO,   140, 500,  no,  no, 400,       0,  // inductor sweep demonstration
     NONE, &inductor_sweep},
    {  400, LESSON, 140, 450,  no,  no, 410,       0,  // RC and RL networks in applications
     NONE},
    {  410, LESSON, 140, 500,  no,  no, 420,       0,  // RC network feeding an amplifier
     every_mode(one(pic_tone_control))},
    {  420, LESSON, 140, 450,  no,  no, 430,       0,  // crude tone control
     every_mode(one(pic_tone_control))},
    {  430, LESSON, 140, 500,  no,  no, 440,       0,  // switch across the capacitor: filter
     // 640 x 200: a little lower, below the descenders of the panel's last line
     by_mode(/* CGA */ one(pic_filter_switch, 0, -10),
             /* Hercules */ one(pic_filter_switch),
             /* EGA */ one(pic_filter_switch),
             /* VGA */ one(pic_filter_switch))},
    {  440, LESSON, 140, 350,  no,  no, 450,       0,  // same with an inductor
     NONE},
    {  450, LESSON, 140, 550, yes,  no, 455,       0,  // bandpass filter circuit
     every_mode(one(pic_bandpass_circuit))},
    {  455, LESSON, 140, 550, yes,  no, 460,       0,  // bandpass response curve
     every_mode(one(pic_bandpass_response))},
    {  460, LESSON, 140, 400,  no,  no, 470,       0,  // not a filter-design course
     NONE},
    {  470, LESSON, 140, 400,  no,  no, 480,       0,  // signals as sums of sines (recap)
     NONE},
    {  480, LESSON, 140, 500, yes,  no, 490,       0,  // Fourier and frequency response
     every_mode(one(pic_sum_of_sines, -30, 0))},
    {  490, LESSON, 140, 450,  no,  no, 500,       0,  // musical notes contain multiples
     NONE},
    {  500, LESSON, 140, 450,  no,  no, 510,       0,  // fundamental and harmonics
     every_mode(one(pic_harmonics_list))},
    {  510, LESSON, 140, 450,  no,  no, 520,       0,  // numbering of harmonics
     every_mode(one(pic_harmonic_names))},
    {  520, LESSON, 140, 450,  no,  no, 530,       0,  // even and odd harmonics
     every_mode(one(pic_harmonic_even_odd, -50, 0))},
    {  530, LESSON, 140, 450, yes,  no, 540,       0,  // amplitude, frequency, phase
     every_mode(one(pic_sine_parameters))},
    {  540, LESSON, 140, 450,  no,  no, 550,       0,  // run the companion program now
     NONE},
    {  550, LESSON, 140, 450,  no,  no, 560,       0,  // synthesis versus analysis
     NONE},
    {  560, LESSON, 140, 500,  no,  no, 570,       0,  // measuring frequency response
     by_mode(/* CGA */ one(pic_response_test_low, 0, -20),
             /* Hercules */ one(pic_response_test),
             /* EGA */ one(pic_response_test),
             /* VGA */ one(pic_response_test))},
    {  570, LESSON, 140, 450, yes,  no, 580,       0,  // white and pink noise
     every_mode(one(pic_noise_titles))},
    {  580, LESSON, 140, 500, yes,  no, 590,       0,  // white noise: equal-width bands
     every_mode(one(pic_white_noise_bands))},
    {  590, LESSON, 140, 500, yes,  no, 600,       0,  // pink noise: equal-ratio bands
     every_mode(one(pic_pink_noise_bands))},
    {  600, LESSON, 140, 500, yes,  no, 610,       0,  // ear is logarithmic: use pink
     every_mode(one(pic_noise_spectra, 0, -20))},
    {  610, LESSON, 140, 450, yes,  no, 620,       0,  // spectrum analyzer, RTA
     every_mode(one(pic_analyzer_setup, 20, 0))},
    {  620, LESSON, 140, 500, yes,  no, 630,       0,  // analyzer filters and display
     every_mode(one(pic_analyzer_display, 0, 5))},
    {  630, LESSON, 140, 400,  no,  no, 640,       0,  // analyzers in a later module
     NONE},
    {  640, LESSON, 140, 500, yes,  no, 650,       0,  // transients defined
     every_mode(one(pic_transient_definition))},
    {  650, LESSON, 140, 450, yes,  no, 660,       0,  // plucked guitar string
     every_mode(one(pic_transient_wave))},
    {  660, LESSON, 140, 450, yes,  no, 670,       0,  // transients are high frequencies
     every_mode(one(pic_transient_wave))},
    {  670, LESSON, 140, 450,  no,  no, 680,       0,  // doubt about bass transients
     NONE},
    {  680, QUIZ,     0,   0,  no,  no, 690,   14000,  // quiz: harmonics
     NONE},
    {  690, LESSON, 140, 400,  no,  no, 700,       0,  // correct answer
     NONE},
    {  700, QUIZ,     0,   0,  no,  no, 710,   15000,  // quiz: pink noise
     NONE},
    {  710, LESSON, 140, 400,  no,  no, 720,       0,  // correct answer
     NONE},
    {  720, QUIZ,     0,   0,  no,  no, 730,   16000,  // quiz: transients
     NONE},
    {  730, LESSON, 140, 400,  no,  no, 740,       0,  // correct answer
     NONE},
    {  740, LESSON, 140, 450,  no,  no, 750,       0,  // module completed
     NONE},
    {  750, LESSON, 140, 400,  no,  no, 760,       0,  // restart to review
     NONE},
    {  760, LESSON, 140, 450,  no,  no, PAGE_COMPLETED,    0,  // closing and contact address
     NONE},
    {10000, LESSON, 140, 450,  no,  no, 10010,     0,  // wrong answer: capacitor example 1
     every_mode(one(pic_answer_zc_1))},
    {10010, QUIZ,     0,   0,  no,  no, 330,   10020,  // quiz: capacitor impedance, second try
     NONE},
    {10020, LESSON, 140, 450,  no,  no, 10030,     0,  // wrong answer: capacitor example 2
     every_mode(one(pic_answer_zc_2))},
    {10030, QUIZ,     0,   0,  no,  no, 330,   10040,  // quiz: capacitor impedance, third try
     NONE},
    {10040, LESSON, 140, 400,  no,  no, 20,        0,  // wrong answer: capacitor worked example
     every_mode(one(pic_answer_zc_3))},
    {11000, LESSON, 140, 450,  no,  no, 11010,     0,  // wrong answer: inductor example 1
     every_mode(one(pic_answer_zl_1))},
    {11010, QUIZ,     0,   0,  no,  no, 350,   11020,  // quiz: inductor impedance, second try
     NONE},
    {11020, LESSON, 140, 450,  no,  no, 11030,     0,  // wrong answer: inductor example 2
     every_mode(one(pic_answer_zl_2))},
    {11030, QUIZ,     0,   0,  no,  no, 350,   11040,  // quiz: inductor impedance, third try
     NONE},
    {11040, LESSON, 140, 400,  no,  no, 20,        0,  // wrong answer: inductor worked example
     every_mode(one(pic_answer_zl_3))},
    {12000, LESSON, 140, 400,  no,  no, 12010,     0,  // wrong answer: high-pass problem
     every_mode(one(pic_answer_hp_1))},
    {12010, QUIZ,     0,   0,  no,  no, 370,   12020,  // quiz: high-pass crossover, second try
     NONE},
    {12020, LESSON, 140, 400,  no,  no, 290,       0,  // wrong answer: high-pass worked answer
     every_mode(one(pic_answer_hp_2))},
    {13000, LESSON, 140, 400,  no,  no, 13010,     0,  // wrong answer: low-pass problem
     every_mode(one(pic_answer_lp_1))},
    {13010, QUIZ,     0,   0,  no,  no, 390,   13020,  // quiz: low-pass crossover, second try
     NONE},
    {13020, LESSON, 140, 400,  no,  no, 290,       0,  // wrong answer: low-pass worked answer
     every_mode(one(pic_answer_lp_2))},
    {14000, LESSON, 140, 400,  no,  no, 14010,     0,  // wrong answer: nth harmonic
     NONE},
    {14010, QUIZ,     0,   0,  no,  no, 690,   14020,  // quiz: harmonics, second try
     NONE},
    {14020, LESSON, 140, 400,  no,  no, 470,       0,  // wrong answer: nth harmonic, review
     NONE},
    {15000, LESSON, 140, 400,  no,  no, 15010,     0,  // wrong answer: white vs pink
     NONE},
    {15010, QUIZ,     0,   0,  no,  no, 710,   15020,  // quiz: white noise, second try
     NONE},
    {15020, LESSON, 140, 450,  no,  no, 560,       0,  // wrong answer: white vs pink, review
     NONE},
    {16000, LESSON, 140, 450,  no,  no, 16010,     0,  // wrong answer: transients
     NONE},
    {16010, QUIZ,     0,   0,  no,  no, 730,   16020,  // quiz: transients, second try
     NONE},
    {16020, LESSON, 140, 450,  no,  no, 640,       0,  // wrong answer: transients, review
     NONE},
};

}  // namespace

const std::span<const PageRow> page_table = rows;

const PageRow* find_page_row(int16_t page) {
    for (const PageRow& row : page_table)
        if (row.page == page) return &row;
    return nullptr;
}

const PictureList& pictures_for_mode(const PageRow& row, int16_t mode) {
    static constexpr PictureList no_pictures = {};
    switch (mode) {
    case MODE_CGA: return row.pictures.cga;
    case MODE_HERCULES: return row.pictures.hercules;
    case MODE_EGA: return row.pictures.ega;
    case MODE_VGA: return row.pictures.vga;
    default: return no_pictures;
    }
}
