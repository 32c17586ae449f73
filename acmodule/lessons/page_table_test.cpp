#include "lessons/page_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "demos/sweep_demo.h"
#include "lessons/dispatch.h"
#include "lessons/show_page.h"
#include "quiz/quiz_catalogue.h"
#include "runner/state.h"

namespace {

std::vector<int16_t> successors(const PageRow& row) {
    if (row.kind == PageKind::quiz) return {row.next, row.next_if_wrong};
    return {row.next};
}

TEST(PageTable, HoldsNinetyFourLessonsTwoDemonstrationsAndSixteenQuizzes) {
    std::map<PageKind, int> kinds;
    std::set<int16_t> pages;
    for (const PageRow& row : page_table) {
        ++kinds[row.kind];
        EXPECT_TRUE(pages.insert(row.page).second) << "page " << row.page << " twice";
    }
    EXPECT_EQ(kinds[PageKind::lesson], 94);
    EXPECT_EQ(kinds[PageKind::demonstration], 2);
    EXPECT_EQ(kinds[PageKind::quiz], 16);
    EXPECT_EQ(pages.count(260), 0u);
    EXPECT_EQ(pages.count(PAGE_COMPLETED), 0u);
    EXPECT_EQ(pages.count(PAGE_HALTED), 0u);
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
    while (page != PAGE_COMPLETED && walked.size() <= PAGE_TABLE_SIZE) {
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

TEST(PageTable, TextBlocksFollowOneAnotherInStorageOrder) {
    const std::vector<int16_t> storage_order = {
        10,    20,    30,    40,    42,    44,    50,    60,    70,    80,    90,    92,
        94,    100,   110,   120,   130,   140,   150,   160,   170,   180,   190,   200,
        210,   220,   230,   240,   250,   270,   280,   290,   300,   305,   310,   10000,
        10020, 10040, 330,   11000, 11020, 11040, 350,   12000, 12020, 370,   13000, 13020,
        390,   392,   394,   396,   397,   398,   399,   400,   410,   420,   430,   440,
        450,   455,   460,   470,   480,   490,   500,   510,   520,   530,   540,   550,
        560,   570,   580,   590,   600,   610,   620,   630,   640,   650,   660,   670,
        14000, 14020, 690,   15000, 15020, 710,   16000, 16020, 730,   740,   750,   760};
    int16_t position = 0;
    for (int16_t page : storage_order) {
        const PageRow* row = find_page_row(page);
        ASSERT_NE(row, nullptr) << page;
        EXPECT_EQ(row->first_line, position) << "block of page " << page;
        position = static_cast<int16_t>(row->first_line + row->line_count);
    }
    EXPECT_EQ(position, 468);   // the quiz lines start there
    int blocks = 0;
    for (const PageRow& row : page_table) blocks += row.kind != PageKind::quiz;
    EXPECT_EQ(blocks, static_cast<int>(storage_order.size()));
}

TEST(PageTable, PanelsAndLineCountsStayWithinTheFrame) {
    for (const PageRow& row : page_table) {
        if (row.kind == PageKind::quiz) {
            EXPECT_NE(row.next_if_wrong, 0) << row.page;
            continue;
        }
        EXPECT_EQ(row.panel_x, 140) << row.page;
        EXPECT_GE(row.top_y, 350) << row.page;
        EXPECT_LE(row.top_y, 550) << row.page;
        EXPECT_GE(row.line_count, 2) << row.page;
        EXPECT_LE(row.line_count, 8) << row.page;
        EXPECT_EQ(row.next_if_wrong, 0) << row.page;
        EXPECT_EQ(row.frame_redraw, row.page == 10) << row.page;
    }
}

TEST(PageTable, QuizRowsBranchAsTheirCatalogueRecords) {
    for (const PageRow& row : page_table) {
        if (row.kind != PageKind::quiz) continue;
        const QuizRecord* quiz = find_quiz(row.page);
        ASSERT_NE(quiz, nullptr) << row.page;
        EXPECT_EQ(row.next, quiz->next_if_right) << row.page;
        EXPECT_EQ(row.next_if_wrong, quiz->next_if_wrong) << row.page;
    }
}

struct Chain {
    int16_t quiz;
    std::vector<int16_t> wrong_path;   // pages met after wrong answers only
    int16_t right;
};

TEST(PageTable, WrongAnswersWalkEachRemedialChainBackToTheMainPath) {
    const Chain chains[] = {
        {320, {10000, 10010, 10020, 10030, 10040, 20}, 330},
        {340, {11000, 11010, 11020, 11030, 11040, 20}, 350},
        {360, {12000, 12010, 12020, 290}, 370},
        {380, {13000, 13010, 13020, 290}, 390},
        {680, {14000, 14010, 14020, 470}, 690},
        {700, {15000, 15010, 15020, 560}, 710},
        {720, {16000, 16010, 16020, 640}, 730},
    };
    for (const Chain& chain : chains) {
        std::vector<int16_t> walked;
        const PageRow* row = find_page_row(chain.quiz);
        EXPECT_EQ(row->next, chain.right) << chain.quiz;
        int16_t page = row->next_if_wrong;
        while (page >= 10000 || walked.empty()) {
            walked.push_back(page);
            row = find_page_row(page);
            ASSERT_NE(row, nullptr) << page;
            if (row->kind == PageKind::quiz) {
                EXPECT_EQ(row->next, chain.right) << page;
            }
            page = row->kind == PageKind::quiz ? row->next_if_wrong : row->next;
        }
        walked.push_back(page);
        EXPECT_EQ(walked, chain.wrong_path) << "chain of quiz " << chain.quiz;
    }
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

TEST(PageDispatch, RunsEachRowWithItsArguments) {
    ASSERT_EQ(page_dispatch_count, PAGE_TABLE_SIZE);
    for (int i = 0; i < page_dispatch_count; ++i) {
        const DispatchEntry& entry = page_dispatch[i];
        const PageRow& row = page_table[i];
        EXPECT_EQ(entry.page, row.page);
        EXPECT_EQ(entry.kind, row.kind) << row.page;
        ASSERT_NE(entry.routine, nullptr) << row.page;
        if (row.kind == PageKind::lesson) {
            EXPECT_EQ(entry.routine, show_page) << row.page;
            EXPECT_EQ(entry.arg1, 140);
            EXPECT_EQ(entry.arg2, row.top_y) << row.page;
            EXPECT_EQ(entry.arg3, row.line_count) << row.page;
        } else if (row.kind == PageKind::quiz) {
            const QuizRecord* quiz = find_quiz(row.page);
            EXPECT_EQ(entry.routine, quiz_page) << row.page;
            EXPECT_EQ(entry.arg1, quiz->question_lines) << row.page;
            EXPECT_EQ(entry.arg2, quiz->choices) << row.page;
        } else {
            EXPECT_EQ(entry.routine, row.page == 396 ? capacitor_sweep_demo : inductor_sweep_demo);
            EXPECT_EQ(entry.arg1, 140);
            EXPECT_EQ(entry.arg2, 500);
            EXPECT_EQ(entry.arg3, 3);
        }
    }
    // page 320 asks two question lines and five choices
    const DispatchEntry* quiz = std::find_if(page_dispatch, page_dispatch + page_dispatch_count,
                                             [](const DispatchEntry& e) { return e.page == 320; });
    EXPECT_EQ(quiz->arg1, 2);
    EXPECT_EQ(quiz->arg2, 5);
}

}  // namespace
