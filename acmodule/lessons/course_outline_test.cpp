#include "lessons/course_outline.h"

#include <gtest/gtest.h>

#include "lessons/page_table.h"
#include "quiz/quiz_catalogue.h"
#include "runner/current_page.h"
#include "runner/page_loop.h"

namespace {

// Every quiz counts somewhere: a main quiz in the score, a remedial quiz
// towards putting its main quiz right.  One that is neither would be asked
// and never recorded.  Each has a topic for the LMS and the start page.
TEST(CourseOutline, EveryQuizIsAMainQuizOrTheRemedialQuizOfOne) {
    for (const PageRow& row : page_table) {
        if (row.kind != PageKind::quiz) continue;
        const int16_t main = main_quiz_of(row.page);
        ASSERT_NE(main, 0) << "quiz " << row.page << " is on no main quiz's way";
        EXPECT_EQ(main_quiz_of(main), main) << row.page;
        const QuizRecord* quiz = find_quiz(row.page);
        ASSERT_NE(quiz, nullptr) << row.page;
        EXPECT_TRUE(quiz->topic && *quiz->topic) << "quiz " << row.page << " has no topic";
    }
    for (int16_t page : {int16_t{0}, FIRST_PAGE, PAGE_COMPLETED}) EXPECT_EQ(main_quiz_of(page), 0) << page;
}

// The main path starts at the first page and ends on the page whose
// successor completes the module; its quizzes are the main quizzes.
TEST(CourseOutline, TheMainPathRunsFromTheFirstPageToTheLast) {
    const std::vector<int16_t> path = main_path();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), FIRST_PAGE);
    EXPECT_EQ(find_page_row(path.back())->next, PAGE_COMPLETED);
    std::vector<int16_t> quizzes;
    for (int16_t page : path)
        if (find_page_row(page)->kind == PageKind::quiz) quizzes.push_back(page);
    EXPECT_EQ(main_quizzes(), quizzes);
    for (int16_t page : main_quizzes()) EXPECT_EQ(main_quiz_of(page), page);
}

// A remedial quiz belongs to the main quiz whose wrong answer leads to it.
TEST(CourseOutline, ARemedialQuizBelongsToTheMainQuizWhoseWrongAnswerLeadsThere) {
    for (int16_t main : main_quizzes()) {
        int16_t page = find_page_row(main)->next_if_wrong;
        for (int steps = 0; page >= 10000 && steps < 100; ++steps) {
            const PageRow* row = find_page_row(page);
            ASSERT_NE(row, nullptr);
            if (row->kind == PageKind::quiz) {
                EXPECT_EQ(main_quiz_of(page), main) << page;
            }
            page = row->kind == PageKind::quiz ? row->next_if_wrong : row->next;
        }
    }
}

}  // namespace
