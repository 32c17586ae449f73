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

TEST(Quizzes, WrongAnswersLeadThroughEachRemedialChainBackToTheMainPath) {
    // A wrong answer (F5 alone, or nothing), F10 on each remedial page.
    const std::string wrong = "<F5><F10>";
    const ChainCase chains[] = {
        {320, wrong + "<F10><F10><F10><F10><F10><ESC>", {320, 10000, 10010, 10020, 10030, 10040, 20}, 20},
        {340, wrong + "<F10>" + wrong + "<F10>" + "<F10><F10><ESC>",
         {340, 11000, 11010, 11020, 11030, 11040, 20}, 20},
        {360, wrong + "<F10>" + wrong + "<F10><ESC>", {360, 12000, 12010, 12020, 290}, 290},
        {380, "<F2><F10><F10><F2><F10><F10><ESC>", {380, 13000, 13010, 13020, 290}, 290},
        {680, "<F10><F10><F10><F10><ESC>", {680, 14000, 14010, 14020, 470}, 470},
        {700, "<F2><F10><F10><F4><F10><F10><ESC>", {700, 15000, 15010, 15020, 560}, 560},
        {720, "<F1><F10><F10><F1><F2><F10><F10><ESC>", {720, 16000, 16010, 16020, 640}, 640},
    };
    for (const ChainCase& c : chains) {
        const course::CourseRun course = run_course(static_cast<int16_t>(c.quiz), c.keys);
        EXPECT_EQ(traced_pages(course.run), c.pages) << "quiz " << c.quiz;
        EXPECT_EQ(course.cell, c.cell) << "quiz " << c.quiz;
    }
}

TEST(Quizzes, ARightAnswerAnywhereInAChainReachesTheCongratulation) {
    const ChainCase cases[] = {
        {320, answer_keys(4) + "<ESC>", {320, 330}, 320},
        {320, "<F10><F10>" + answer_keys(16) + "<ESC>", {320, 10000, 10010, 330}, 10010},
        {320, "<F10><F10><F10><F10>" + answer_keys(4) + "<ESC>",
         {320, 10000, 10010, 10020, 10030, 330}, 10030},
        {11010, answer_keys(2) + "<ESC>", {11010, 350}, 11010},
        {11030, answer_keys(16) + "<ESC>", {11030, 350}, 11030},
        {360, "<F10><F10>" + answer_keys(4) + "<ESC>", {360, 12000, 12010, 370}, 12010},
        {13010, answer_keys(1) + "<ESC>", {13010, 390}, 13010},
        {14010, answer_keys(2) + "<ESC>", {14010, 690}, 14010},
        {15010, answer_keys(9) + "<ESC>", {15010, 710}, 15010},
        {16010, answer_keys(19) + "<ESC>", {16010, 730}, 16010},
    };
    for (const ChainCase& c : cases) {
        const course::CourseRun course = run_course(static_cast<int16_t>(c.quiz), c.keys);
        EXPECT_EQ(traced_pages(course.run), c.pages) << c.keys;
        EXPECT_EQ(course.cell, c.cell) << c.keys;
    }
}

TEST(Quizzes, SeveralChoiceQuizzesAcceptExactlyTheirSet) {
    const struct {
        int quiz;
        int mask;
        int next;
    } cases[] = {
        {700, 10, 710},  {700, 2, 15000},  {700, 14, 15000},
        {720, 3, 730},   {720, 1, 16000},  {720, 7, 16000},
        {16010, 19, 730}, {16010, 3, 16020}, {16010, 18, 16020},
    };
    for (const auto& c : cases) {
        const course::CourseRun course = run_course(static_cast<int16_t>(c.quiz), answer_keys(c.mask) + "<ESC>");
        EXPECT_EQ(traced_pages(course.run), (std::vector<int>{c.quiz, c.next})) << c.quiz << " " << c.mask;
    }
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
    const ChainCase cases[] = {
        // reached with F10: the quiz itself, so the next launch asks it again
        {before, "<F10><F3><ESC>", {before, 320}, 320},
        // reached as the start page
        {700, "<ESC>", {700}, 700},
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
