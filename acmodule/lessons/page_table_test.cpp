#include "lessons/page_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "lessons/course_pages.h"
#include "lessons/lesson_text.h"
#include "quiz/quiz_catalogue.h"
#include "runner/current_page.h"

namespace {

std::vector<int16_t> successors(const PageRow& row) {
    if (row.kind == PageKind::quiz) return {row.next, row.next_if_wrong};
    return {row.next};
}

TEST(PageTable, PageNumbersAreUniqueAndNoneEndsTheModule) {
    std::set<int16_t> pages;
    for (const PageRow& row : page_table) {
        EXPECT_TRUE(pages.insert(row.page).second) << "page " << row.page << " twice";
        EXPECT_GT(row.page, 0);
        EXPECT_NE(row.page, PAGE_COMPLETED);
        EXPECT_NE(row.page, PAGE_HALTED);
    }
}

TEST(PageTable, EverySuccessorIsAPageOrTheEnd) {
    for (const PageRow& row : page_table)
        for (int16_t next : successors(row))
            EXPECT_TRUE(next == PAGE_COMPLETED || find_page_row(next) != nullptr)
                << "page " << row.page << " leads to " << next;
}

TEST(PageTable, EveryPageIsReachableFromTheFirstAndNoneLeadsBackToIt) {
    std::set<int16_t> reached = {10};
    std::vector<int16_t> open = {10};
    while (!open.empty()) {
        const PageRow* row = find_page_row(open.back());
        open.pop_back();
        ASSERT_NE(row, nullptr);
        for (int16_t next : successors(*row)) {
            EXPECT_NE(next, 10) << "page " << row->page << " leads to page 10";
            if (next != PAGE_COMPLETED && reached.insert(next).second) open.push_back(next);
        }
    }
    for (const PageRow& row : page_table) EXPECT_EQ(reached.count(row.page), 1u) << row.page;
}

TEST(PageTable, MainPathRunsFromTenToTheEndThroughEveryMainPage) {
    // Along right answers the main path visits every page below 10000 once.
    std::vector<int16_t> walked;
    int16_t page = 10;
    while (page != PAGE_COMPLETED && walked.size() <= page_table.size()) {
        walked.push_back(page);
        page = find_page_row(page)->next;
    }
    ASSERT_EQ(walked.back(), 760);
    std::vector<int16_t> main_pages;
    for (const PageRow& row : page_table)
        if (row.page < 10000) main_pages.push_back(row.page);
    std::sort(main_pages.begin(), main_pages.end());
    EXPECT_EQ(walked, main_pages);
}

// A page's text, quiz and sweep are found by its number: each row has the
// ones of its kind, and each text and quiz has its row.
TEST(PageTable, EveryRowHasTheTextOfItsKindAndEveryTextItsRow) {
    for (const PageRow& row : page_table) {
        const bool quiz = row.kind == PageKind::quiz;
        EXPECT_EQ(find_page_text(row.page) != nullptr, !quiz) << row.page;
        EXPECT_EQ(find_quiz(row.page) != nullptr, quiz) << row.page;
        EXPECT_EQ(row.sweep != nullptr, row.kind == PageKind::demonstration) << row.page;
    }
    std::set<int16_t> texts;
    for (const PageText& text : lesson_texts) {
        const int16_t page = text.page;
        EXPECT_TRUE(texts.insert(page).second) << "two texts for page " << page;
        EXPECT_NE(find_page_row(page), nullptr) << "text for page " << page << ", which has no row";
    }
    std::set<int16_t> quizzes;
    for (const QuizRecord& quiz : quiz_catalogue) {
        const int16_t page = quiz.page;
        EXPECT_TRUE(quizzes.insert(page).second) << "two quizzes for page " << page;
        EXPECT_NE(find_page_row(page), nullptr) << "quiz for page " << page << ", which has no row";
    }
}

TEST(PageTable, PanelsStandWhereTheFrameHoldsThem) {
    for (const PageRow& row : page_table) {
        if (row.kind == PageKind::quiz) {
            EXPECT_NE(row.next_if_wrong, 0) << row.page;
            continue;
        }
        EXPECT_EQ(row.panel_x, 140) << row.page;
        EXPECT_GE(row.top_y, 350) << row.page;
        EXPECT_LE(row.top_y, 550) << row.page;
        EXPECT_EQ(row.next_if_wrong, 0) << row.page;
        EXPECT_EQ(row.frame_redraw, row.page == 10) << row.page;
    }
}

// A wrong answer on the main path leads through remedial pages (numbered
// from 10000) back to a main page; every retry met on the way leads on, when
// answered right, where the first quiz does.
TEST(PageTable, WrongAnswersWalkRemedialChainsBackToTheMainPath) {
    int chains = 0;
    for (const PageRow& quiz : page_table) {
        if (quiz.kind != PageKind::quiz || quiz.page >= 10000) continue;
        ++chains;
        std::set<int16_t> walked;
        int16_t page = quiz.next_if_wrong;
        while (page >= 10000) {
            ASSERT_TRUE(walked.insert(page).second) << "the chain of " << quiz.page << " loops at " << page;
            const PageRow* row = find_page_row(page);
            ASSERT_NE(row, nullptr) << page;
            if (row->kind == PageKind::quiz) {
                EXPECT_EQ(row->next, quiz.next) << "retry " << page << " of quiz " << quiz.page;
            }
            page = row->kind == PageKind::quiz ? row->next_if_wrong : row->next;
        }
        EXPECT_FALSE(walked.empty()) << "quiz " << quiz.page << " has no remedial page";
        EXPECT_NE(find_page_row(page), nullptr) << "the chain of " << quiz.page << " ends at " << page;
    }
    EXPECT_GT(chains, 0);
}

struct ModeCase {
    int16_t page;
    int16_t mode;
    std::vector<PictureCall> pictures;
};

bool same_calls(const PictureList& list, const std::vector<PictureCall>& expected) {
    std::vector<PictureCall> got;
    for (const PictureCall& call : list.calls)
        if (call.routine) got.push_back(call);
    if (got.size() != expected.size()) return false;
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i].routine != expected[i].routine || got[i].dx != expected[i].dx ||
            got[i].dy != expected[i].dy)
            return false;
    return true;
}

TEST(PageTable, PicturesFollowTheDisplayModeGroupingOfEachPage) {
    const ModeCase cases[] = {
        {44, 6, {{pic_capacitor_uses_low, 0, 0}}},
        {44, 8, {{pic_capacitor_uses, 0, 0}}},
        {44, 18, {{pic_capacitor_uses, 0, 0}}},
        {50, 8, {{pic_capacitor_symbol_low, 0, 0}}},
        {50, 16, {{pic_capacitor_symbol, 0, 0}}},
        {60, 6, {{pic_impedance_symbol, 0, 0}, {pic_capacitor_formula_low, 0, 0}}},
        {60, 8, {{pic_impedance_symbol, 0, 0}, {pic_capacitor_formula_low, 0, 0}}},
        {60, 18, {{pic_impedance_symbol, 0, 0}, {pic_capacitor_formula, 0, 0}}},
        {70, 8, {{pic_capacitor_formula_low, 0, 0}}},
        {70, 16, {{pic_capacitor_formula, 0, 0}}},
        {560, 6, {{pic_response_test_low, 0, -20}}},
        {560, 8, {{pic_response_test, 0, 0}}},
        {560, 16, {{pic_response_test, 0, 0}}},
        {90, 16, {{pic_inductor_formula, -50, 0}}},
        {610, 6, {{pic_analyzer_setup, 20, 0}}},
        {620, 18, {{pic_analyzer_display, 0, 5}}},
        {600, 8, {{pic_noise_spectra, 0, -20}}},
        {94, 18, {}},
        {396, 18, {}},
        {40, 0, {}},    // an unknown mode draws nothing
        {40, 17, {}},
    };
    for (const ModeCase& c : cases)
        EXPECT_TRUE(same_calls(pictures_for_mode(*find_page_row(c.page), c.mode), c.pictures))
            << "page " << c.page << " in mode " << c.mode;
}

TEST(PageTable, PagesWithoutPicturesInOneModeHaveNoneInAny) {
    // A lesson page either has pictures in all four modes or in none.
    for (const PageRow& row : page_table) {
        const int16_t modes[] = {6, 8, 16, 18};
        int with_pictures = 0;
        for (int16_t mode : modes) with_pictures += pictures_for_mode(row, mode).calls[0].routine != nullptr;
        EXPECT_TRUE(with_pictures == 0 || with_pictures == 4) << row.page;
        if (row.kind != PageKind::lesson) {
            EXPECT_EQ(with_pictures, 0) << row.page;
        }
    }
}

TEST(CoursePages, AnswerToEveryRowAndNothingElse) {
    for (const PageRow& row : page_table) EXPECT_TRUE(course_pages.has_page(row.page)) << row.page;
    for (int16_t page : {int16_t{0}, int16_t{-10}, int16_t{260}, PAGE_COMPLETED, PAGE_HALTED}) EXPECT_FALSE(course_pages.has_page(page)) << page;
}

}  // namespace
