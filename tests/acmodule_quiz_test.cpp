// The quizzes on the built program: right and wrong answers, the remedial
// chains back to the main path, typed-ahead keys and ESC.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "course_model.h"
#include "course_run.h"

namespace {

using course::answer_keys;
using course::run_course;

struct ChainCase {
    int quiz;
    std::string keys;          // from the quiz on, ESC on the page the chain returns to
    std::vector<int> pages;    // as dispatched
    int cell;                  // entry 0 of the history when ESC comes
};

// The keys of a wrong answer to a quiz page, F10 on any other page.
std::string wrong_or_on(int16_t page) {
    const model::Page* row = model::find(page);
    return row->kind == model::Kind::quiz ? answer_keys(model::wrong_answer(*row)) : "<F10>";
}

// Each main quiz of the page graph answered wrong, and every remedial quiz
// on the way: the chain leads back to the main path, where ESC keeps the place.
TEST(Quizzes, WrongAnswersLeadThroughEachRemedialChainBackToTheMainPath) {
    const std::vector<int16_t> quizzes = model::main_quizzes();
    ASSERT_FALSE(quizzes.empty());
    for (int16_t quiz : quizzes) {
        const std::vector<int16_t> chain = model::remedial_chain(quiz);
        ASSERT_FALSE(chain.empty()) << "quiz " << quiz;
        std::string keys = wrong_or_on(quiz);
        std::vector<int> pages = {quiz};
        for (size_t i = 0; i < chain.size(); ++i) {
            pages.push_back(chain[i]);
            keys += i + 1 < chain.size() ? wrong_or_on(chain[i]) : "<ESC>";
        }
        const course::CourseRun course = run_course(quiz, keys);
        EXPECT_EQ(traced_pages(course.run), pages) << "quiz " << quiz;
        EXPECT_EQ(course.cell, chain.back()) << "quiz " << quiz;
    }
}

// Right at the main quiz or at any remedial quiz of its chain, the student
// goes on where the main quiz's right answer leads; ESC there keeps the quiz.
TEST(Quizzes, ARightAnswerAnywhereInAChainReachesTheCongratulation) {
    for (int16_t quiz : model::main_quizzes()) {
        std::vector<int16_t> askers = {quiz};
        for (int16_t page : model::remedial_chain(quiz))
            if (model::find(page)->kind == model::Kind::quiz) askers.push_back(page);
        for (int16_t asker : askers) {
            std::string keys;
            std::vector<int> pages = {quiz};
            for (int16_t page = quiz; page != asker;) {
                keys += wrong_or_on(page);
                const model::Page* row = model::find(page);
                page = row->kind == model::Kind::quiz ? row->next_if_wrong : row->next;
                pages.push_back(page);
            }
            keys += answer_keys(model::find(asker)->expected) + "<ESC>";
            pages.push_back(model::find(asker)->next);
            const course::CourseRun course = run_course(quiz, keys);
            EXPECT_EQ(traced_pages(course.run), pages) << "quiz " << quiz << ", right at " << asker;
            EXPECT_EQ(course.cell, asker) << "quiz " << quiz << ", right at " << asker;
        }
    }
}

// A quiz whose answer is several choices takes that set and no other: one
// choice fewer, or one more, is wrong.
TEST(Quizzes, SeveralChoiceQuizzesAcceptExactlyTheirSet) {
    int tried = 0;
    for (const model::Page& quiz : model::pages()) {
        const int expected = quiz.expected;
        if (quiz.kind != model::Kind::quiz || (expected & (expected - 1)) == 0) continue;
        ++tried;
        const int fewer = expected & (expected - 1);   // the lowest choice left out
        const int more = expected | model::wrong_answer(quiz);
        for (const auto& [mask, next] : {std::pair<int, int16_t>{expected, quiz.next}, {fewer, quiz.next_if_wrong},
                                         {more, more == expected ? quiz.next : quiz.next_if_wrong}}) {
            const course::CourseRun course = run_course(quiz.page, answer_keys(mask) + "<ESC>");
            EXPECT_EQ(traced_pages(course.run), (std::vector<int>{quiz.page, next})) << quiz.page << " " << mask;
        }
    }
    EXPECT_GT(tried, 0) << "no quiz of several choices";
}

TEST(Quizzes, SecondF10TypedAheadOnTheLessonPageSubmitsTheEmptyAnswer) {
    // Both F10s arrive while the page before 320 waits: one leaves it, the other answers 320.
    const int16_t before = model::page_before(320);
    const course::CourseRun course = run_course(before, "{<F10><F10>}<ESC>");
    EXPECT_EQ(traced_pages(course.run), (std::vector<int>{before, 320, 10000}));
    EXPECT_EQ(course.cell, 320);
    EXPECT_EQ(trace_events(course.run, "quiz"), std::vector<std::string>{"quiz 320 0 4"});
}

TEST(Quizzes, EscapeOnAQuizWritesTheNewestHistoryEntry) {
    const int16_t before = model::page_before(320);
    const int16_t last = model::main_quizzes().back();
    const ChainCase cases[] = {
        // reached with F10: the quiz itself, so the next launch asks it again
        {before, "<F10><F3><ESC>", {before, 320}, 320},
        // reached as the start page
        {last, "<ESC>", {last}, last},
        // reached with F9 from 350: the newest entry is 340
        {before, "<F10>" + answer_keys(4) + "<F10>" + answer_keys(8) + "<F9><ESC>",
         {before, 320, 330, 340, 350, 320}, 340},
    };
    for (const ChainCase& c : cases) {
        const course::CourseRun course = run_course(static_cast<int16_t>(c.quiz), c.keys);
        EXPECT_EQ(traced_pages(course.run), c.pages) << c.keys;
        EXPECT_EQ(course.cell, c.cell) << c.keys;
        const std::vector<std::string>& trace = course.run.trace;
        const auto last_page = std::find_if(trace.rbegin(), trace.rend(),
                                            [](const std::string& line) { return line.rfind("page ", 0) == 0; });
        EXPECT_TRUE(std::none_of(trace.rbegin(), last_page,
                                 [](const std::string& line) { return line.rfind("quiz ", 0) == 0; }))
            << "ESC submits nothing: " << c.keys;
    }
}

TEST(Quizzes, AQuestionAskedAgainStartsWithNothingSelected) {
    // 320 answered right, then shown again with F9 from 350: F10 alone is wrong.
    const int16_t before = model::page_before(320);
    const course::CourseRun course = run_course(
        before, "<F10>" + answer_keys(4) + "<F10>" + answer_keys(8) + "<F9><F10><ESC>");
    EXPECT_EQ(traced_pages(course.run), (std::vector<int>{before, 320, 330, 340, 350, 320, 10000}));
}

TEST(Quizzes, AnswerPromptLeavesThePageNumberBeforeIt) {
    const course::CourseRun course = run_course(model::page_before(320), "<F10><ESC>");
    const std::vector<std::string> events = course::page_events(course.run, 320);
    EXPECT_NE(std::find(events.begin(), events.end(),
                        "cells 1 1 \"Select your answer(s), then press F10...\""),
              events.end());
    for (const std::string& line : events) EXPECT_EQ(line.rfind("cells 1 65 ", 0), std::string::npos) << line;
}

// The answer prompt is longer than the lesson prompt: the page after a quiz
// shows none of its tail, since every page blanks the status line first.
TEST(Quizzes, ThePageAfterAQuizShowsNoneOfTheAnswerPrompt) {
    const int16_t before = model::page_before(320);
    const course::CourseRun course = run_course(before, "<F10>" + answer_keys(4) + "<ESC>", {}, true);
    ASSERT_EQ(traced_pages(course.run), (std::vector<int>{before, 320, 330}));
    const std::string blank = "cells 1 1 \"" + std::string(59, ' ') + "\"";
    for (int page : {320, 330}) {
        const std::vector<std::string> events = course::page_events(course.run, page);
        ASSERT_FALSE(events.empty()) << page;
        EXPECT_EQ(events.front(), blank) << page;
    }
    // Columns 32 to 59 of the top cell row (8 x 16 cells on VGA).
    const course::Shot shot = course::page_shot(course, 330);
    ASSERT_FALSE(shot.pixels.empty());
    int lit = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 31 * 8; x < 59 * 8; ++x) lit += shot.at(x, y) != 0;
    EXPECT_EQ(lit, 0);
}

}  // namespace
