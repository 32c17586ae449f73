// answers - the worked answers of the remedial pages: the general formula
// in white, the numbers put in in black and the result in red, with no panel.
// The texts are fixed; nothing is computed.
#include "display/colours.h"
#include "pictures/illustrations.h"
#include "pictures/steps.h"

using namespace picture_steps;

namespace {

// Puts a finished calculation on the screen as three lines of text. Each public routine passes its
// own fixed row number to draw_answer, which picks that row of the table, turns its strings into
// label steps and hands them to draw_steps with the caller's offset. The order of the table is
// therefore what ties a routine to its texts.
struct WorkedAnswer {
    const char* formula;
    const char* numbers;
    const char* result;
};

// Rows are found by position, so inserting or moving one shifts the answers of the routines after
// it. The figures must be made to agree by hand: in the first row 2 x 3.14159 x 1000 x 0.00005 =
// 0.314159, and 1 / 0.314159 gives 3.18.
constexpr WorkedAnswer worked_answers[] = {
    // capacitor impedance: pages 10000, 10020, 10040
    {"Zc = 1 / (2  x  Pi  x  f  x  C)", "Zc = 1 / ( 2  x  3.14159  x  1000  x  0.00005)",
     "Zc = 3.18 ohms"},
    {"Zc = 1 / (2  x  Pi  x  f  x  C)", "Zc = 1 / ( 2  x  3.14159  x  200  x  0.000002 )",
     "Zc = 397 ohms"},
    {"Zc = 1 / ( 2  x  Pi  x  f  x  C )", "Zc = 1 / ( 2  x  3.14159  x  2500  x  0.00003 )",
     "Zc = 2.122 ohms"},
    // inductor impedance: pages 11000, 11020, 11040
    {"Zl = ( 2  x  Pi  x  f  x  L )", "Zl = ( 2  x  3.14159  x  1000  x  0.002 )",
     "Zl = 12.57 ohms"},
    {"Zl = ( 2  x  Pi  x  f  x  L ))", "Zl = ( 2  x  3.14159  x  200  x  0.0005 )",
     "Zl = 0.628 ohms"},
    {"Zl = ( 2  x  Pi  x  f  x  L)", "Zl = ( 2  x  3.14159  x  2500  x  .01 )", "Zl = 157 ohms"},
    // high-pass crossover: pages 12000, 12020
    {"f = 1 / ( 2.6038  x  R  x  C )", "f = 1 / ( 2.6038  x  2  x  0.0001 )", "f = 1920 hz"},
    {"f = 1 / ( 2.6038  x  R  x  C )", "f = 1 / ( 2.6038  x  4  x  0.00015 )", " f = 640 hz"},
    // low-pass crossover: pages 13000, 13020
    {"f = R / ( 15.162  x  L )", "f = 4 / ( 15.162  x  0.01 )", "f = 26 hz"},
    {"f = R / ( 15.162  x  L )", "f = 2 / ( 15.162  x  0.002 )", "f = 66 hz"},
};

// The row is not checked, so it must be 0 to 9.
void draw_answer(int row, int16_t x, int16_t y) {
    const WorkedAnswer& answer = worked_answers[row];
    // Built anew on each call because the texts depend on the row. Heights count upwards, so 190,
    // 150 and 110 put the formula on top.
    const Step steps[] = {
        label(answer.formula, 220, 190, 4, WHITE),
        label(answer.numbers, 220, 150, 4, BLACK),
        label(answer.result, 220, 110, 4, RED),
    };
    draw_steps(steps, x, y);
}

}  // namespace

void pic_answer_zc_1(int16_t x, int16_t y) { draw_answer(0, x, y); }
void pic_answer_zc_2(int16_t x, int16_t y) { draw_answer(1, x, y); }
void pic_answer_zc_3(int16_t x, int16_t y) { draw_answer(2, x, y); }
void pic_answer_zl_1(int16_t x, int16_t y) { draw_answer(3, x, y); }
void pic_answer_zl_2(int16_t x, int16_t y) { draw_answer(4, x, y); }
void pic_answer_zl_3(int16_t x, int16_t y) { draw_answer(5, x, y); }
void pic_answer_hp_1(int16_t x, int16_t y) { draw_answer(6, x, y); }
void pic_answer_hp_2(int16_t x, int16_t y) { draw_answer(7, x, y); }
void pic_answer_lp_1(int16_t x, int16_t y) { draw_answer(8, x, y); }
void pic_answer_lp_2(int16_t x, int16_t y) { draw_answer(9, x, y); }
