/*
 * Checks the drawing of a quiz's question and choices and its function-key answers. The key
 * decoding and the mask toggle are tested as plain functions; the other tests set up a screen,
 * draw through show_question or show_choices, and judge the result by counting pixels, reading
 * single ones or comparing traced text events. Where an answer is read, the keys are queued first,
 * because read_answer returns only on F10 or ESC.
 */
#include "quiz/answer_selection.h"

#include <string>
#include <vector>

#include "platform/trace.h"
#include "runner/runner_test_support.h"

namespace {

class AnswerSelection : public PageScreen {};

struct SelectionCase {
    const char* keys;
    int16_t choices;
    int16_t submitted;   // the mask that F10 hands in
};

// F1 onwards toggle only the choices there are; F10 and ESC count only
// as what they are, and a plain key with the value of a function key's scan
// code is no function key.
TEST(QuizKeys, EachKeyHasItsActionOnTheQuestion) {
    struct Case {
        int16_t key, scan, choices;
        QuizKey::Action action;
        int16_t choice;
    };
    const int16_t F1 = pc::SCAN_F1;
    const Case cases[] = {
        {0, F1, 5, QuizKey::toggle, 0},
        {0, static_cast<int16_t>(F1 + 4), 5, QuizKey::toggle, 4},
        {0, static_cast<int16_t>(F1 + 4), 4, QuizKey::none, 0},     // F5 on four choices
        {0, static_cast<int16_t>(F1 + 3), 4, QuizKey::toggle, 3},
        {0, pc::SCAN_F10, 5, QuizKey::submit, 0},
        {0, pc::SCAN_F9, 5, QuizKey::none, 0},
        {0, static_cast<int16_t>(F1 - 1), 5, QuizKey::none, 0},
        {0, pc::KEY_ESC, 5, QuizKey::none, 0},                     // scan code 27 is no ESC
        {pc::KEY_ESC, 0, 5, QuizKey::halt, 0},
        {F1, 0, 5, QuizKey::none, 0},                              // ';', plain 59
        {pc::SCAN_F10, 0, 5, QuizKey::none, 0},                    // 'D', plain 68
    };
    for (const Case& c : cases) {
        const QuizKey got = quiz_key(c.key, c.scan, c.choices);
        EXPECT_EQ(got.action, c.action) << c.key << " " << c.scan << " of " << c.choices;
        // The choice has a meaning only with toggle, so the other cases leave it unchecked.
        if (c.action == QuizKey::toggle) {
            EXPECT_EQ(got.choice, c.choice) << c.key << " " << c.scan;
        }
    }
    // Bit 2 is worth 4, so toggling choice 2 twice returns to 0; 19 is bits 0, 1 and 4, and losing
    // bit 0 leaves 18.
    EXPECT_EQ(toggled(0, 2), 4);
    EXPECT_EQ(toggled(4, 2), 0);
    EXPECT_EQ(toggled(19, 0), 18);
}

const char* const choice_lines[] = {"26 hz", "40 hz", "260 hz", "400 hz", "5000 hz"};
const char* const question_lines[] = {"What is the first line", "and the second", "and the third?"};

// Pixels of a colour in the key label of choice i (from 0), clear of its text.
int label_pixels(int choice, uint8_t colour) {
    // The box follows the row of the choice, so choice 1 starts at y 260. It ends at x 145, short
    // of the choice text at 150, and is 38 high, which keeps it out of the next row 40 below.
    const int16_t y = static_cast<int16_t>(300 - 40 * choice);
    return PageScreen::count_colour(100, y, 145, static_cast<int16_t>(y - 38), colour);
}

struct LabelCase {
    int16_t mode;
    const char* keys;
    bool lit;      // drawn in colour 15 (selected) rather than 0
};

// One F2 sets bit 1 and redraws the label in white; a second F2 clears the bit and redraws the
// label in black.
TEST_F(AnswerSelection, KeyLabelsLightWhileSelectedAndDarkenAgain) {
    const LabelCase cases[] = {
        {18, "<F2><F10>", true},   {18, "<F2><F2><F10>", false},
        {16, "<F2><F10>", true},   {16, "<F2><F2><F10>", false},
        {6, "<F2><F10>", true},    {6, "<F2><F2><F10>", false},
        {8, "<F2><F10>", true},    {8, "<F2><F2><F10>", false},
    };
    for (const LabelCase& c : cases) {
        use_start_screen(c.mode);
        clear_text_area();
        show_choices(choice_lines, 5);
        // Without this check the later test for no dark pixels would also pass if the label had
        // never been drawn.
        ASSERT_GT(label_pixels(1, 0), 0) << "mode " << c.mode;
        type_ahead(c.keys);
        read_answer(5);
        const bool two_colour = c.mode == 6 || c.mode == 8;
        // In the two-colour modes white is the lit frame area: the label vanishes.
        const int lit = label_pixels(1, two_colour ? 1 : 15);
        const int dark = label_pixels(1, 0);
        if (c.lit) {
            EXPECT_EQ(dark, 0) << "mode " << c.mode << " " << c.keys;
            if (!two_colour) {
                EXPECT_GT(lit, 0) << "mode " << c.mode;
            }
        } else {
            EXPECT_GT(dark, 0) << "mode " << c.mode << " " << c.keys;
            if (!two_colour) {
                EXPECT_EQ(lit, 0) << "mode " << c.mode;
            }
        }
        EXPECT_GT(label_pixels(0, 0), 0) << "F1 stays dark, mode " << c.mode;
    }
}

// With four choices F5 decodes to choice 4, which is out of range, so read_answer goes on to F10
// without redrawing. The snapshot follows show_choices, so only changes made while the keys are
// read can show.
TEST_F(AnswerSelection, FiveOnAFourChoiceQuestionDrawsNothing) {
    clear_text_area();
    show_choices(choice_lines, 4);
    const std::vector<uint8_t> before = pixels();
    type_ahead("<F5><F10>");
    read_answer(4);
    EXPECT_EQ(pixels(), before);
}

TEST_F(AnswerSelection, ChoicesShowLabelsSeparatorsAndChoiceColours) {
    struct {
        int16_t mode;
        int16_t count;
        uint8_t text_colour;
    } cases[] = {{18, 5, 14}, {16, 4, 14}, {6, 5, 0}, {8, 4, 0}};
    for (const auto& c : cases) {
        use_start_screen(c.mode);
        clear_text_area();
        pc::set_color(3);
        // Read back instead of taken as 3, since a two-colour mode can hold another value: the
        // question test below sets 4 and expects 1 in modes 6 and 8.
        const int16_t remembered = pc::get_color();
        show_choices(choice_lines, c.count);
        EXPECT_EQ(pc::get_color(), remembered) << "colour restored";
        // Goes through all five rows even for four choices, so that the fifth is checked to be
        // absent.
        for (int i = 0; i < 5; ++i) {
            const bool shown = i < c.count;
            EXPECT_EQ(label_pixels(i, 0) > 0, shown) << "label " << i + 1 << " mode " << c.mode;
            const int16_t y = static_cast<int16_t>(300 - 40 * i);
            const int text = count_colour(150, y, 300, static_cast<int16_t>(y - 30), c.text_colour);
            if (c.text_colour != 0) {
                EXPECT_EQ(text > 0, shown) << "choice " << i + 1;
            }
        }
        for (int16_t y : {320, 325})
            for (int16_t x : {20, 400, 780})
                EXPECT_EQ(pc::get_pixel(to_screen_x(x), to_screen_y(y)), 0)
                    << "separator at " << x << ", " << y << " mode " << c.mode;
    }
}

// Builds the expected event in screen coordinates, so the mode under test has to be set before the
// call.
std::string text_event(int16_t x, int16_t y, const char* text) {
    return "text " + std::to_string(to_screen_x(x)) + " " + std::to_string(to_screen_y(y)) + " " +
           pc::quoted(text);
}

TEST_F(AnswerSelection, QuestionLinesStandFurtherApartInModeSix) {
    for (int16_t mode : PAGE_MODES) {
        use_start_screen(mode);
        const int16_t step = mode == 6 ? 38 : 30;
        const std::vector<std::string> expected = {
            text_event(100, 500, question_lines[0]),
            text_event(100, static_cast<int16_t>(500 - step), question_lines[1]),
            text_event(100, static_cast<int16_t>(500 - 2 * step), question_lines[2]),
        };
        // The result is dropped on purpose: this clears out earlier text events, so the next call
        // returns just those of show_question.
        traced("text");
        show_question(question_lines, 3);
        EXPECT_EQ(traced("text"), expected) << mode;
    }
}

TEST_F(AnswerSelection, QuestionIsWhiteOnColourScreensAndBlackOnTwoColourOnes) {
    for (int16_t mode : PAGE_MODES) {
        use_start_screen(mode);
        clear_text_area();
        pc::set_color(4);
        show_question(question_lines, 1);
        EXPECT_EQ(pc::get_color(), mode == 6 || mode == 8 ? 1 : 4) << "colour restored";
        const bool two_colour = mode == 6 || mode == 8;
        EXPECT_GT(count_colour(100, 500, 400, 470, two_colour ? 0 : 15), 0) << mode;
    }
}

}  // namespace
