#include "quiz/quiz_catalogue.h"

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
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

// The answer key a teacher reads beside an LMS's report of interactions:
// each quiz's question, its choices numbered as the report numbers them,
// and the right ones marked.
std::string answer_key() {
    const auto squeezed = [](const std::string& text) {
        std::string out;
        for (const char c : text)
            if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    };
    std::string key;
    for (const QuizRecord& quiz : quiz_catalogue) {
        std::string question;
        for (int16_t line = 0; line < lines_in(quiz.question); ++line) question += std::string(quiz.question[line]) + " ";
        key += "\n## Quiz " + std::to_string(quiz.page) + "\n\n" + squeezed(question) + "\n\n";
        for (int16_t k = 0; k < lines_in(quiz.choices); ++k) {
            key += std::to_string(k + 1) + ". " + squeezed(quiz.choices[k]);
            key += (quiz.expected_mask & (1 << k)) ? " (right)\n" : "\n";
        }
    }
    return key;
}

// docs/answer-key.md ends with the answer key of the catalogue as it is.
TEST(QuizCatalogue, TheAnswerKeyInTheDocsIsTheCatalogues) {
    std::ifstream file(ACM_SOURCE_DIR "/docs/answer-key.md");
    ASSERT_TRUE(file) << "docs/answer-key.md is missing";
    std::stringstream read;
    read << file.rdbuf();
    const std::string text = read.str();
    const std::string key = answer_key();
    EXPECT_TRUE(text.size() >= key.size() && text.compare(text.size() - key.size(), key.size(), key) == 0)
        << "docs/answer-key.md should end with:\n" << key;
}

}  // namespace
