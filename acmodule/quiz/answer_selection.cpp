// answer_selection - questions, choices and the function-key selection.
// Depends on: the design coordinates, the runner's status line, the
// raster surface's colours and font text, and the keyboard; the text
// panels' paragraphs and the screen's description, which says the question,
// each choice with its key and whether it is marked.
#include "quiz/answer_selection.h"

#include <string>
#include <vector>

#include "display/colours.h"
#include "display/design_units.h"
#include "display/display_mode.h"
#include "draw/panels.h"
#include "platform/fonts.h"
#include "platform/keyboard.h"
#include "platform/raster.h"
#include "platform/screen_description.h"
#include "platform/trace.h"
#include "runner/status.h"

namespace {

constexpr int16_t QUESTION_X = 100;
constexpr int16_t QUESTION_TOP = 500;
constexpr int16_t CHOICE_X = 150;
constexpr int16_t LABEL_X = 100;
constexpr int16_t FIRST_CHOICE_Y = 300;
constexpr int16_t CHOICE_STEP = 40;
constexpr const char* key_labels[5] = {"F1", "F2", "F3", "F4", "F5"};

void text_at(int16_t x, int16_t y, const char* text) {
    pc::move_to(to_screen_x(x), to_screen_y(y));
    pc::draw_text(text);
}

void line_across(int16_t y) {
    pc::move_to(to_screen_x(20), to_screen_y(y));
    pc::line_to(to_screen_x(780), to_screen_y(y));
}

// The choices as said, for saying a marked one again.
std::vector<std::string> choice_texts;

std::string choice_words(int16_t choice, bool marked) {
    return pc::choice_line(choice + 1, choice_texts[static_cast<size_t>(choice)], marked);
}

// The screen's description with one more line, or with the line of choice
// `replacing` (1 to 5) redone.
void describe_line(const std::string& line, int replacing = 0) {
    std::vector<std::string> lines = pc::described_screen();
    for (std::string& old : lines) {
        if (replacing != 0 && pc::choice_key(old) == replacing) {
            old = line;
            pc::describe_screen(std::move(lines));
            return;
        }
    }
    lines.push_back(line);
    pc::describe_screen(std::move(lines));
}

int16_t choice_y(int choice) { return static_cast<int16_t>(FIRST_CHOICE_Y - CHOICE_STEP * choice); }

void show_label(int16_t choice, int16_t colour) {
    const int16_t remembered = pc::get_color();
    pc::set_color(colour);
    text_at(LABEL_X, choice_y(choice), key_labels[choice]);
    pc::set_color(remembered);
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
    for (const std::string& paragraph : panel_paragraphs(lines, count)) describe_line(pc::utf8_of_latin1(paragraph));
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
    choice_texts.clear();
    for (int16_t i = 0; i < count; ++i) {
        std::string text;
        for (const std::string& part : panel_paragraphs(&lines[i], 1)) text += part;
        choice_texts.push_back(pc::utf8_of_latin1(text));
        describe_line(choice_words(i, false));
    }
    describe_line(pc::utf8_of_cells(quiz_keys()));
}


QuizKey quiz_key(int16_t key, int16_t scan, int16_t choices) {
    if (key == pc::KEY_ESC) return {QuizKey::halt, 0};
    if (key != 0) return {QuizKey::none, 0};
    if (scan == pc::SCAN_F10) return {QuizKey::submit, 0};
    const int16_t choice = static_cast<int16_t>(scan - pc::SCAN_F1);
    if (choice < 0 || choice >= choices) return {QuizKey::none, 0};
    return {QuizKey::toggle, choice};
}

Answer read_answer(int16_t choices) {
    int16_t mask = 0;
    for (;;) {
        const int16_t key = pc::read_key();
        // Only a 0 key has a scan code after it.
        const QuizKey action = quiz_key(key, key == 0 ? pc::read_key() : int16_t{0}, choices);
        switch (action.action) {
        case QuizKey::halt: return {true, 0};
        case QuizKey::submit: return {false, mask};
        case QuizKey::toggle:
            mask = toggled(mask, action.choice);
            // A selected label is drawn white; in the two-colour modes that is
            // the lit colour of the frame area, so the label disappears.
            show_label(action.choice, (mask & (1 << action.choice)) ? WHITE : BLACK);
            if (static_cast<size_t>(action.choice) < choice_texts.size())
                describe_line(choice_words(action.choice, (mask & (1 << action.choice)) != 0), action.choice + 1);
            break;
        case QuizKey::none: break;
        }
    }
}
