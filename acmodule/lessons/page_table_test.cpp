/*
 * Checks the page table as a graph and as an index into the course's other tables. Some tests
 * follow successor numbers through find_page_row, from the first page, along right answers or down
 * a wrong-answer chain, so a bad link shows up as a missing row, a loop or an unreached page.
 * Others compare each row with the text, quiz, sweep and pictures that belong to its kind. The
 * tests share constant tables and change none of them, so they can run in any order.
 */
#include "lessons/page_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "display/display_mode.h"
#include "lessons/course_pages.h"
#include "lessons/lesson_text.h"
#include "lessons/page_test_support.h"
#include "pictures/catalogue.h"
#include "quiz/quiz_catalogue.h"
#include "runner/current_page.h"
#include "runner/page_loop.h"

namespace {

// Leaves out next_if_wrong for rows other than quizzes, because they hold 0 there and following it
// would look up a page that does not exist.
std::vector<int16_t> successors(const PageRow& row) {
    if (row.kind == PageKind::quiz) return {row.next, row.next_if_wrong};
    return {row.next};
}

TEST(PageTable, PageNumbersAreUniqueAndNoneEndsTheModule) {
    std::set<int16_t> pages;
    for (const PageRow& row : page_table) {
        // The second member of insert's result is false when the number is already in the set. A
        // duplicate matters because find_page_row returns the first match and would hide the later
        // row.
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
    std::set<int16_t> reached = {FIRST_PAGE};
    std::vector<int16_t> open = {FIRST_PAGE};
    // Walks the graph with a stack of pages whose successors are still to be followed, taking both
    // branches of a quiz.
    while (!open.empty()) {
        const PageRow* row = find_page_row(open.back());
        open.pop_back();
        ASSERT_NE(row, nullptr);
        for (int16_t next : successors(*row)) {
            EXPECT_NE(next, FIRST_PAGE) << "page " << row->page << " leads back to the first page";
            // A page is pushed only when first reached, so the walk ends although remedial chains
            // lead back, as 10040 does to 20. The end marker has no row and must not be pushed.
            if (next != PAGE_COMPLETED && reached.insert(next).second) open.push_back(next);
        }
    }
    for (const PageRow& row : page_table) EXPECT_EQ(reached.count(row.page), 1u) << row.page;
}

TEST(PageTable, MainPathRunsFromTheFirstPageToTheEndThroughEveryMainPage) {
    // Along right answers the main path visits every page below 10000 once,
    // in the order of their numbers.
    std::vector<int16_t> walked;
    int16_t page = FIRST_PAGE;
    // The size limit stops a main path that loops. The walk then ends with page still short of
    // PAGE_COMPLETED, and the assertion after the loop fails instead of the test hanging.
    while (page != PAGE_COMPLETED && walked.size() <= page_table.size()) {
        if (!walked.empty()) {
            // Numbers must rise but may leave gaps, as from 250 to 270.
            EXPECT_GT(page, walked.back()) << "the main path goes from page " << walked.back() << " down to page "
                                           << page << ": number its pages in the order a student meets them";
        }
        EXPECT_LT(page, 10000) << "page " << page << " is on the main path: number it below 10000";
        walked.push_back(page);
        const PageRow* row = find_page_row(page);
        ASSERT_NE(row, nullptr) << page;
        page = row->next;
    }
    ASSERT_EQ(page, PAGE_COMPLETED) << "the main path does not end";
    for (const PageRow& row : page_table)
        if (row.page < 10000) {
            EXPECT_EQ(std::count(walked.begin(), walked.end(), row.page), 1)
                << "page " << row.page << " is below 10000 but not on the main path once: number it from 10000 "
                << "if it is a remedial page";
        }
}

// A page's text, quiz and sweep are found by its number: each row has the
// ones of its kind, and each text and quiz has its row.
TEST(PageTable, EveryRowHasTheTextOfItsKindAndEveryTextItsRow) {
    for (const PageRow& row : page_table) {
        const bool quiz = row.kind == PageKind::quiz;
        // Comparing the two truth values checks both directions: a quiz must have no page text,
        // and a lesson or demonstration must have one.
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
        // Quiz rows skip the panel checks, since their columns are 0, but they need a page to go
        // to after a wrong answer.
        if (row.kind == PageKind::quiz) {
            EXPECT_NE(row.next_if_wrong, 0) << row.page;
            continue;
        }
        EXPECT_EQ(row.panel_x, 140) << row.page;
        EXPECT_GE(row.top_y, 350) << row.page;
        EXPECT_LE(row.top_y, 550) << row.page;
        EXPECT_EQ(row.next_if_wrong, 0) << row.page;
        EXPECT_EQ(row.frame_redraw, row.page == FIRST_PAGE) << row.page;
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
        // Quiz 320, for example, goes through 10000, 10010, 10020, 10030 and 10040 and leaves the
        // loop at 20. The retries 10010 and 10030 must both lead to 330 when answered right, as
        // 320 does.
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
    // Without this, a table with no main-path quizzes would pass with nothing checked.
    EXPECT_GT(chains, 0);
}

// A mode the course does not draw in (MCGA's two-colour 640 x 480, a text
// mode) has no pictures, whatever the row lists.
TEST(PageTable, AModeTheCourseDoesNotUseHasNoPictures) {
    for (const PageRow& row : page_table)
        for (int16_t mode : {int16_t{0}, pc::MODE_TEXT_COLOUR, pc::MODE_MCGA_HI})
            for (const PictureCall& call : pictures_for_mode(row, mode).calls)
                EXPECT_EQ(call.routine, nullptr) << "page " << row.page << " in mode " << mode;
}

// The low-resolution variants of a picture (the catalogue's "_low" names)
// are drawn only where the resolution is low, in the CGA and Hercules
// modes, and each is drawn there by some page.
TEST(PageTable, LowResolutionVariantsOnlyInTheTwoColourModes) {
    int variants = 0;
    for (const CatalogueEntry& entry : picture_catalogue) {
        const std::string name = entry.name;
        // The length test must come first: for a shorter name, size() - 4 wraps round to a huge
        // position and compare throws.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, "_low") != 0) continue;
        ++variants;
        bool drawn_low = false;
        for (const PageRow& row : page_table) {
            for (int16_t mode : PAGE_MODES)
                for (const PictureCall& call : pictures_drawn(row, mode)) {
                    // Pictures are matched by routine; the catalogue name serves just to pick out
                    // the variants.
                    if (call.routine != entry.routine) continue;
                    const bool two_colour = mode == MODE_CGA || mode == MODE_HERCULES;
                    EXPECT_TRUE(two_colour) << name << " on page " << row.page << " in mode " << mode;
                    drawn_low = drawn_low || two_colour;
                }
        }
        EXPECT_TRUE(drawn_low) << name << " is drawn by no page in the CGA or Hercules mode";
    }
    EXPECT_GT(variants, 0);
}

TEST(PageTable, PagesWithoutPicturesInOneModeHaveNoneInAny) {
    // A lesson page either has pictures in all four modes or in none.
    for (const PageRow& row : page_table) {
        int with_pictures = 0;
        // Looking at the first place is enough because one() and two() fill a list from the front.
        // Page 44 counts as four although its CGA picture differs from the rest.
        for (int16_t mode : PAGE_MODES) with_pictures += pictures_for_mode(row, mode).calls[0].routine != nullptr;
        EXPECT_TRUE(with_pictures == 0 || with_pictures == 4) << row.page;
        if (row.kind != PageKind::lesson) {
            EXPECT_EQ(with_pictures, 0) << row.page;
        }
    }
}

TEST(CoursePages, AnswerToEveryRowAndNothingElse) {
    for (const PageRow& row : page_table) EXPECT_TRUE(course_pages.has_page(row.page)) << row.page;
    // PAGE_COMPLETED is a valid successor, yet it must not be answered to as a page.
    for (int16_t page : {int16_t{0}, int16_t{-10}, PAGE_COMPLETED, PAGE_HALTED})
        EXPECT_FALSE(course_pages.has_page(page)) << page;
}

}  // namespace
