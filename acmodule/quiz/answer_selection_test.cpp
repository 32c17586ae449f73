#include "quiz/answer_selection.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "runner/runner_test_support.h"
#include "platform/trace.h"

namespace {

class AnswerSelection : public PageScreen {};

struct SelectionCase {
    const char* keys;
    int16_t choices;
    int16_t submitted;   // the mask that F10 hands in
};

int16_t ask(int16_t choices, int16_t expected) {
    return choices == 4 ? ask_four_choice(expected) : ask_five_choice(expected);
}

TEST_F(AnswerSelection, SubmitsTheFinalSetOfToggledChoices) {
    const SelectionCase cases[] = {
        {"<F10>", 5, 0},                    // nothing selected
        {"<F3><F10>", 5, 4},
        {"<F3><F3><F10>", 5, 0},            // a second press deselects
        {"<F1><F2><F5><F10>", 5, 19},
        {"<F2><F4><F2><F10>", 4, 8},
        {"<F5><F10>", 4, 0},                // four choices know no F5
        {"<F4><F5><F10>", 4, 8},
        {";D<F2><F10>", 5, 2},              // plain 59 and 68 are no function keys
        {"<F9><UP><F6><F1><F10>", 5, 1},    // other extended keys do nothing
    };
    for (const SelectionCase& c : cases) {
        current_page = 320;
        type_ahead(c.keys);
        EXPECT_EQ(ask(c.choices, c.submitted), 1) << c.keys;
        type_ahead(c.keys);
        EXPECT_EQ(ask(c.choices, static_cast<int16_t>(c.submitted ^ 1)), 0) << c.keys;
        EXPECT_EQ(current_page, 320) << c.keys;
    }
}

TEST_F(AnswerSelection, EscapeHaltsAndEndsTheSelectionAtOnce) {
    for (int16_t choices : {4, 5}) {
        current_page = 700;
        type_ahead("<F2><F4><ESC><F10>");
        EXPECT_EQ(ask(choices, 10), 0);
        EXPECT_EQ(current_page, PAGE_HALTED);
        EXPECT_TRUE(pc::key_waiting());   // the F10 after ESC was not read
    }
}

const char* const choice_lines[] = {"26 hz", "40 hz", "260 hz", "400 hz", "5000 hz"};
const char* const question_lines[] = {"What is the first line", "and the second", "and the third?"};

// Pixels of a colour in the key label of choice i (from 0), clear of its text.
int label_pixels(int choice, uint8_t colour) {
    const int16_t y = static_cast<int16_t>(300 - 40 * choice);
    return PageScreen::count_colour(100, y, 145, static_cast<int16_t>(y - 38), colour);
}

struct LabelCase {
    int16_t mode;
    const char* keys;
    bool lit;      // drawn in colour 15 (selected) rather than 0
};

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
        ASSERT_GT(label_pixels(1, 0), 0) << "mode " << c.mode;
        type_ahead(c.keys);
        ask_five_choice(2);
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

TEST_F(AnswerSelection, FiveOnAFourChoiceQuestionDrawsNothing) {
    clear_text_area();
    show_choices(choice_lines, 4);
    const std::vector<uint8_t> before = pixels();
    type_ahead("<F5><F10>");
    ask_four_choice(0);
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
        const int16_t remembered = pc::get_color();
        show_choices(choice_lines, c.count);
        EXPECT_EQ(pc::get_color(), remembered) << "colour restored";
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

// The pixel positions at which the question lines were drawn, from the trace.
std::vector<std::string> traced_text(void (*draw)()) {
    char path[] = "/tmp/question_trace_XXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    close(fd);
    EXPECT_TRUE(pc::open_trace(path));
    draw();
    pc::close_trace();
    std::vector<std::string> texts;
    FILE* file = std::fopen(path, "r");
    char line[512];
    while (file && std::fgets(line, sizeof line, file))
        if (std::string(line).rfind("text ", 0) == 0) texts.push_back(line);
    if (file) std::fclose(file);
    std::remove(path);
    return texts;
}

std::string text_event(int16_t x, int16_t y, const char* text) {
    return "text " + std::to_string(to_screen_x(x)) + " " + std::to_string(to_screen_y(y)) + " " +
           pc::quoted(text) + "\n";
}

TEST_F(AnswerSelection, QuestionLinesStandFurtherApartInModeSix) {
    for (int16_t mode : {6, 8, 16, 18}) {
        use_start_screen(mode);
        const int16_t step = mode == 6 ? 38 : 30;
        const std::vector<std::string> expected = {
            text_event(100, 500, question_lines[0]),
            text_event(100, static_cast<int16_t>(500 - step), question_lines[1]),
            text_event(100, static_cast<int16_t>(500 - 2 * step), question_lines[2]),
        };
        EXPECT_EQ(traced_text([] { show_question(question_lines, 3); }), expected) << mode;
    }
}

TEST_F(AnswerSelection, QuestionIsWhiteOnColourScreensAndBlackOnTwoColourOnes) {
    for (int16_t mode : {6, 8, 16, 18}) {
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
