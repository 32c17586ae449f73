/*
 * Runs whole quizzes through ask_quiz with queued key strokes and checks the outcome. The fixture
 * sets the page, queues the keys and asks, and can turn an answer mask into such keys. Every
 * catalogue quiz is tried with its expected set and with its near misses, and the first one also
 * for ESC and for what it draws.
 */
#include "quiz/ask_quiz.h"

#include <string>

#include "draw/panels.h"
#include "runner/runner_test_support.h"

namespace {

class QuizPage : public PageScreen {
protected:
    static QuizOutcome answer(const QuizRecord& quiz, const std::string& keys) {
        current_page = quiz.page;
        type_ahead(keys);
        return ask_quiz(quiz);
    }

    // Mask 10, bits 1 and 3, gives F2, F4, F10; mask 0 gives F10 alone.
    static std::string keys_for(int16_t mask) {
        std::string keys;
        for (int bit = 0; bit < 5; ++bit)
            if (mask & (1 << bit)) keys += "<F" + std::to_string(bit + 1) + ">";
        return keys + "<F10>";
    }
};

// Only the expected set is right: one choice more or less is wrong, and
// so is handing in nothing.
TEST_F(QuizPage, OnlyTheExpectedSetOfChoicesIsRight) {
    for (const QuizRecord& quiz : quiz_catalogue) {
        SCOPED_TRACE("quiz " + std::to_string(quiz.page));
        const int16_t all = static_cast<int16_t>((1 << lines_in(quiz.choices)) - 1);
        EXPECT_EQ(answer(quiz, keys_for(quiz.expected_mask)), QuizOutcome::right);
        EXPECT_EQ(answer(quiz, "<F10>"), QuizOutcome::wrong);
        for (int bit = 0; (1 << bit) <= all; ++bit) {
            const int16_t flipped = static_cast<int16_t>(quiz.expected_mask ^ (1 << bit));
            // Reached when the expected set is a single choice, as in 4 ^ 4 = 0; the empty answer
            // is already tested above.
            if (flipped == 0) continue;
            EXPECT_EQ(answer(quiz, keys_for(flipped)), QuizOutcome::wrong) << flipped;
        }
        EXPECT_EQ(current_page, quiz.page);
    }
}

TEST_F(QuizPage, EscapeHaltsWithNothingHandedIn) {
    // F1 is marked first, so the halt has to discard a set that is not empty.
    EXPECT_EQ(answer(quiz_catalogue.front(), "<F1><ESC>"), QuizOutcome::halted);
    EXPECT_TRUE(traced("quiz").empty()) << "nothing was handed in";
}

TEST_F(QuizPage, ShowsItsQuestionAndChoicesOnAClearedFrame) {
    pc::plot(to_screen_x(700), to_screen_y(550), 5);   // left over from the page before
    answer(quiz_catalogue.front(), "<F10>");
    EXPECT_EQ(pc::get_pixel(to_screen_x(700), to_screen_y(550)), 9);
    EXPECT_GT(count_colour(100, 500, 400, 440, 15), 0);   // question lines
    EXPECT_GT(count_colour(150, 300, 300, 140, 14), 0);   // choices
}

}  // namespace
