// answer_selection - questions, choices and the function-key selection.
// Depends on: the runner's design coordinates, status line and state, the
// raster surface's colours and font text, and the keyboard.
#include "quiz/answer_selection.h"

#include <string>

#include "display/colours.h"
#include "display/design_units.h"
#include "display/display_mode.h"
#include "platform/fonts.h"
#include "platform/keyboard.h"
#include "platform/raster.h"
#include "platform/trace.h"
#include "runner/current_page.h"
#include "runner/status.h"

namespace {

constexpr int16_t QUESTION_X = 100;
constexpr int16_t QUESTION_TOP = 500;
constexpr int16_t CHOICE_X = 150;
constexpr int16_t LABEL_X = 100;
constexpr int16_t FIRST_CHOICE_Y = 300;
constexpr int16_t CHOICE_STEP = 40;
const char* const key_labels[5] = {"F1", "F2", "F3", "F4", "F5"};

void text_at(int16_t x, int16_t y, const char* text) {
    pc::move_to(to_screen_x(x), to_screen_y(y));
    pc::draw_text(text);
}

void line_across(int16_t y) {
    pc::move_to(to_screen_x(20), to_screen_y(y));
    pc::line_to(to_screen_x(780), to_screen_y(y));
}

int16_t choice_y(int choice) { return static_cast<int16_t>(FIRST_CHOICE_Y - CHOICE_STEP * choice); }

// Reads keys until F10 or ESC; F1 onwards flip the first `choices` bits.
int16_t ask_choices(int16_t choices, int16_t expected_mask) {
    const int16_t remembered = pc::get_color();
    int16_t mask = 0;
    for (;;) {
        const int16_t key = pc::read_key();
        if (key == pc::KEY_ESC) {
            current_page = PAGE_HALTED;
            return 0;
        }
        if (key != 0) continue;
        const int16_t scan = pc::read_key();
        if (scan == pc::SCAN_F10) break;
        const int choice = scan - pc::SCAN_F1;
        if (choice < 0 || choice >= choices) continue;
        mask = static_cast<int16_t>(mask ^ (1 << choice));
        // A selected label is drawn white; in the two-colour modes that is
        // the lit colour of the frame area, so the label disappears.
        pc::set_color((mask & (1 << choice)) ? WHITE : BLACK);
        text_at(LABEL_X, choice_y(choice), key_labels[choice]);
        pc::set_color(remembered);
    }
    // The course shell and the browser's LMS record follow the answers here.
    if (pc::tracing())
        pc::trace("quiz " + std::to_string(current_page) + " " + std::to_string(mask) + " " +
                  std::to_string(expected_mask));
    return mask == expected_mask ? 1 : 0;
}

}  // namespace

void show_question(const char* const* lines, int16_t count) {
    const int16_t remembered = pc::get_color();
    // The CGA mode has the fewest rows per design unit, so its lines stand
    // further apart.
    const int16_t step = display_mode == MODE_CGA ? 38 : 30;
    pc::set_color(two_colour_mode() ? BLACK : WHITE);
    for (int16_t i = 0; i < count; ++i)
        text_at(QUESTION_X, static_cast<int16_t>(QUESTION_TOP - step * i), lines[i]);
    pc::set_color(remembered);
}

void show_choices(const char* const* lines, int16_t count) {
    const int16_t remembered = pc::get_color();
    pc::set_color(BLACK);
    line_across(320);
    line_across(325);
    pc::set_color(two_colour_mode() ? BLACK : YELLOW);
    for (int16_t i = 0; i < count; ++i) text_at(CHOICE_X, choice_y(i), lines[i]);
    pc::set_color(BLACK);
    const int16_t labels = count == 5 ? 5 : count == 4 ? 4 : 2;
    for (int16_t i = 0; i < labels; ++i) text_at(LABEL_X, choice_y(i), key_labels[i]);
    pc::set_color(remembered);
    show_status_line(0);
}

int16_t ask_four_choice(int16_t expected_mask) { return ask_choices(4, expected_mask); }

int16_t ask_five_choice(int16_t expected_mask) { return ask_choices(5, expected_mask); }
