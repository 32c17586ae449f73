#include "quiz/quiz_catalogue.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "draw/panels.h"
#include "runner/runner_test_support.h"

namespace {

// Each quiz asks one to three lines, offers four or five choices (one for
// each key from F1) and expects a set of them; the choices differ.
TEST(QuizCatalogue, EveryQuizHasAQuestionChoicesAndAnAnswerAmongThem) {
    for (const QuizRecord& quiz : quiz_catalogue) {
        SCOPED_TRACE("quiz " + std::to_string(quiz.page));
        EXPECT_GE(lines_in(quiz.question), 1);
        const int16_t choices = lines_in(quiz.choices);
        EXPECT_TRUE(choices == 4 || choices == 5) << choices;
        EXPECT_GT(quiz.expected_mask, 0);
        EXPECT_EQ(quiz.expected_mask & ~((1 << choices) - 1), 0) << "expects a choice it lacks";
        std::set<std::string> different;
        for (int16_t k = 0; k < choices; ++k) {
            EXPECT_GT(std::strlen(quiz.choices[k]), 0u);
            different.insert(quiz.choices[k]);
        }
        EXPECT_EQ(different.size(), static_cast<size_t>(choices));
    }
}

}  // namespace
