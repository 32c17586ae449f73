// Long random walks through the course on the built program, each checked
// page for page against the model of the page graph, the history and the
// quiz answers; a page the fixed walks of a display mode miss starts a short
// walk of its own, so every page is walked in every mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "course_model.h"
#include "course_run.h"

namespace {

struct Walk {
    uint32_t seed;
    bool from_first_page;   // else from a page the student draws
    int keys;               // how many keys the student presses at most
    int16_t from = 0;       // a page of its own to start from
};

struct ModeWalks {
    const char* adapter;
    std::vector<Walk> walks;
};

// The pages and back-up notices of a run, as the model writes them.
std::vector<std::string> transcript_of(const RunResult& run) {
    std::vector<std::string> transcript;
    for (const std::string& line : run.trace) {
        if (line.rfind("page ", 0) == 0) transcript.push_back(line);
        if (line == "cells 1 1 \"can't back up further...\"") transcript.push_back("notice");
    }
    return transcript;
}

// Where two transcripts part, with a few events before it.
std::string first_difference(const std::vector<std::string>& expected,
                             const std::vector<std::string>& actual) {
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    if (at == expected.size() && at == actual.size()) return "";
    std::string text = "after";
    for (size_t i = at > 4 ? at - 4 : 0; i < at; ++i) text += " [" + expected[i] + "]";
    text += ": model " + (at < expected.size() ? expected[at] : std::string("ends"));
    text += ", program " + (at < actual.size() ? actual[at] : std::string("ends"));
    return text + " (event " + std::to_string(at) + ")";
}

void PrintTo(const ModeWalks& mode, std::ostream* out) { *out << mode.adapter; }

class CourseWalks : public ::testing::TestWithParam<ModeWalks> {};

TEST_P(CourseWalks, EveryPageIsReachedAndEachWalkFollowsTheModel) {
    const ModeWalks& mode = GetParam();
    std::set<int16_t> seen_by_student;
    std::set<int> shown;
    const auto walk_and_check = [&](const Walk& walk) {
        model::Student student(walk.seed, walk.keys, seen_by_student);
        const int16_t start = walk.from ? walk.from : walk.from_first_page ? int16_t{10} : student.any_page();
        model::Module expected;
        expected.next_group = std::ref(student);
        expected.start(start);

        const course::CourseRun actual =
            course::run_course(start, student.script(), {std::string("--adapter=") + mode.adapter});
        SCOPED_TRACE("seed " + std::to_string(walk.seed) + " from page " + std::to_string(start) +
                     ", keys " + student.script());
        EXPECT_EQ(actual.run.status, 0);
        EXPECT_EQ(actual.run.err, "");
        EXPECT_EQ(first_difference(expected.transcript, transcript_of(actual.run)), "");
        EXPECT_EQ(actual.cell, expected.cell);
        EXPECT_EQ(trace_events(actual.run, "cell write"),
                  std::vector<std::string>{"cell write " + std::to_string(expected.cell)});
        for (int page : traced_pages(actual.run)) shown.insert(page);
    };
    for (const Walk& walk : mode.walks) walk_and_check(walk);
    for (const model::Page& page : model::pages())
        if (!shown.count(page.page)) walk_and_check({mode.walks.front().seed + page.page, false, 20, page.page});
    std::string missing;
    for (const model::Page& page : model::pages())
        if (!shown.count(page.page)) missing += " " + std::to_string(page.page);
    EXPECT_EQ(missing, "") << "pages no walk showed on " << mode.adapter;
}

// One long walk from the first page and a shorter one from a drawn page per
// mode; the seeds are fixed, so the walks are the same on every run.
INSTANTIATE_TEST_SUITE_P(
    EachDisplayMode, CourseWalks,
    ::testing::Values(ModeWalks{"vga", {{1000, true, 800}, {1001, false, 200}}},
                      ModeWalks{"ega", {{2000, true, 800}, {2001, false, 200}}},
                      ModeWalks{"cga", {{3000, true, 800}, {3001, false, 200}}},
                      ModeWalks{"hercules", {{4000, true, 800}, {4001, false, 200}}}),
    [](const ::testing::TestParamInfo<ModeWalks>& info) { return std::string(info.param.adapter); });

// The model itself on the course's fixed roads, so that a walk that parts
// from the program points at the program and not at a slip in the model.
TEST(CourseModel, FollowsTheCoursesOwnRoads) {
    struct Case {
        int16_t start;
        std::vector<int> keys;   // indices into model::keys
        std::vector<std::string> transcript;
        int16_t cell;
    };
    using namespace model;
    const int F3 = F1 + 2, F5 = F1 + 4;
    int PLAIN_D = 0;   // 'D': a plain key with the code of F10's scan code
    while (std::string(keys[PLAIN_D].script) != "D") ++PLAIN_D;
    auto pages_of = [](std::vector<int> numbers) {
        std::vector<std::string> lines;
        for (int n : numbers) lines.push_back("page " + std::to_string(n));
        return lines;
    };
    // The last page, and a main quiz of four choices whose wrong answer
    // leads to a lesson page, wherever the course has them.
    const int16_t last = main_path().back();
    const Page* four = nullptr;
    for (int16_t quiz : main_quizzes()) {
        const Page* at = find(quiz);
        if (at->choices == 4 && find(at->next_if_wrong)->kind == Kind::lesson) four = at;
    }
    ASSERT_NE(four, nullptr) << "the course has no main quiz of four choices";
    std::vector<int> right;
    for (int choice = 0; choice < 4; ++choice)
        if (four->expected & (1 << choice)) right.push_back(F1 + choice);
    std::vector<int> right_and_f5 = right;
    right_and_f5.insert(right_and_f5.begin() + 1, F5);
    right_and_f5.insert(right_and_f5.end(), {F10, ESC});
    const int16_t remedial = four->next_if_wrong, after_it = find(remedial)->next;
    const Case cases[] = {
        // on, back twice, on again: the history holds 20 twice
        {10, {F10, F10, F9, F9, F10, F9, F9, ESC}, pages_of({10, 20, 30, 20, 10, 20, 20, 10}), 20},
        // a plain 'D' is no F10; ESC writes the newest entry
        {last, {PLAIN_D, F9, ESC}, pages_of({last, last}), last},
        {last, {F10}, pages_of({last}), 0},
        // F5 does nothing on a four-choice quiz; ESC on the page after a
        // right answer resumes at the quiz
        {four->page, right_and_f5, pages_of({four->page, four->next}), four->page},
        // nothing marked is a wrong answer
        {four->page, {F10, F10, ESC}, pages_of({four->page, remedial, after_it}), after_it},
        // three wrong answers lead back to page 20
        {320, {F10, F10, F10, F10, F10, F10, ESC}, pages_of({320, 10000, 10010, 10020, 10030, 10040, 20}), 20},
        // a demonstration ignores ESC and F9
        {396, {ESC, F9, F1, F10, ESC}, pages_of({396, 397}), 396},
        // keys are used up on a quiz: ended as with ESC
        {340, {F3}, pages_of({340}), 340},
    };
    for (const Case& c : cases) {
        ASSERT_NE(find(c.start), nullptr) << "page " << c.start << ", where a case starts, is not in the page table";
        size_t next = 0;
        Module run;
        run.next_group = [&](const View&) {
            return next < c.keys.size() ? Group{c.keys[next++]} : Group{};
        };
        run.start(c.start);
        EXPECT_EQ(run.transcript, c.transcript) << "from " << c.start;
        EXPECT_EQ(run.cell, c.cell) << "from " << c.start;
    }

    // Ten presses of F9 from the start: the tenth writes the notice.
    size_t presses = 0;
    Module back;
    back.next_group = [&](const View&) { return presses++ < 10 ? Group{F9} : Group{ESC}; };
    back.start(10);
    EXPECT_EQ(std::count(back.transcript.begin(), back.transcript.end(), "notice"), 1);
    EXPECT_EQ(back.transcript[back.transcript.size() - 2], "notice");
}

}  // namespace
