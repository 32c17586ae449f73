/*
 * Checks navigation from the inside out: first the key mapping and the step decision as pure
 * calls, then the wait with scripted keys, and last the push on its own. The wait works on the
 * globals current_page, history_depth and page_history, so each test that calls it sets all three
 * first. current_page must hold the successor before the wait starts, because that is where F10
 * leads.
 */
#include "runner/navigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/trace.h"
#include "runner/current_page.h"
#include "runner/history.h"
#include "runner/runner_test_support.h"

namespace {

TEST(NavigationKeys, OnlyExtendedNineAndTenAndPlainEscapeNavigate) {
    struct Case {
        int16_t key, scan;
        NavigationKey expected;
    };
    // The same number is tried in both positions: SCAN_F9 and SCAN_F10 count only as the scan
    // after a 0, KEY_ESC only as the key itself.
    const Case cases[] = {
        {0, pc::SCAN_F10, NavigationKey::next},   {0, pc::SCAN_F9, NavigationKey::back},
        {pc::KEY_ESC, 0, NavigationKey::halt},    {0, pc::KEY_ESC, NavigationKey::none},
        {pc::SCAN_F10, 0, NavigationKey::none},   {pc::SCAN_F9, 0, NavigationKey::none},
        {0, pc::SCAN_F1, NavigationKey::none},    {13, 0, NavigationKey::none},
    };
    for (const Case& c : cases) EXPECT_EQ(navigation_key(c.key, c.scan), c.expected) << c.key << " " << c.scan;
}

// F10 goes to the successor and one step nearer the newest entry; F9 one
// step deeper, to at most the oldest entry, with the notice there; ESC
// halts and leaves the depth.
TEST(NavigationSteps, EachKeyMovesThroughTheHistory) {
    // The entries differ except for the last two, so up to depth 7 the page alone tells which
    // entry was read. At depths 8 and 9 both give 10, and only the depth and the notice tell them
    // apart.
    const int16_t history[HISTORY_SIZE] = {90, 80, 70, 60, 50, 40, 30, 20, 10, 10};
    struct Case {
        NavigationKey key;
        int16_t depth;
        NavigationStep expected;
    };
    // F9 at depth 0 gives entry 1, which is 80: entry 0 is the newest page pushed, not the one
    // before it. The notice comes when F9 is pressed at depth 9 already, not on the move from 8 to
    // 9.
    const Case cases[] = {
        {NavigationKey::next, 0, {100, 0, true, false}},
        {NavigationKey::next, 3, {100, 2, true, false}},
        {NavigationKey::back, 0, {80, 1, false, false}},
        {NavigationKey::back, 7, {10, 8, false, false}},
        {NavigationKey::back, 8, {10, 9, false, false}},
        {NavigationKey::back, 9, {10, 9, false, true}},
        {NavigationKey::halt, 4, {PAGE_HALTED, 4, false, false}},
    };
    for (const Case& c : cases) {
        // The successor is 100 in every case, a page absent from the history, so F9 and ESC must
        // be seen to ignore it.
        const NavigationStep step = navigation_step(c.key, 100, c.depth, history);
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(c.key)) + " at depth " + std::to_string(c.depth));
        EXPECT_EQ(step.page, c.expected.page);
        EXPECT_EQ(step.depth, c.expected.depth);
        EXPECT_EQ(step.push, c.expected.push);
        EXPECT_EQ(step.notice, c.expected.notice);
    }
}

using Navigation = RunnerScreen;

// One shown page: the successor it sets, then the key that ends the wait
// ("" for a quiz page, which moves on without a wait).
struct Step {
    int16_t successor;
    const char* key;
    // The newest four entries only; the older ones show through the pages that F9 reaches.
    int16_t history[4];
    int16_t depth;
    // current_page after the step, which differs from the successor when F9 or ESC ended the wait.
    int16_t page;
    bool notice;
};

struct HistoryTrace {
    const char* name;
    int16_t start;
    std::vector<Step> steps;
};

// Nine F10 steps, from 20 to 100, leave the history as 100, 90 ... 20 with the starting page 10 in
// the last place. Ten F9 presses then walk all of it and try to go one further.
std::vector<Step> ten_pages_then_ten_backs() {
    std::vector<Step> steps;
    // The page pushed `back` pushes earlier; before the first push the history holds only 10,
    // hence the floor. For page 30 the three older entries are 20, 10 and 10.
    auto older = [](int16_t page, int16_t back) { return static_cast<int16_t>(std::max(10, page - 10 * back)); };
    for (int16_t page = 20; page <= 100; page = static_cast<int16_t>(page + 10))
        steps.push_back({page, "<F10>", {page, older(page, 1), older(page, 2), older(page, 3)}, 0, page, false});
    for (int16_t press = 1; press <= 10; ++press) {
        // Press 9 reaches entry 9, page 100 - 90 = 10. Press 10 stays there and is the one step
        // that expects the notice.
        int16_t depth = press < 10 ? press : 9;
        steps.push_back({110, "<F9>", {100, 90, 80, 70}, depth, static_cast<int16_t>(100 - 10 * depth), press == 10});
    }
    return steps;
}

TEST_F(Navigation, NavigationKeysMoveThroughTheHistory) {
    // In the first trace F10 at depth 2 pushes 20 and lowers the depth to 1, so the next F9 reads
    // entry 2, which is 20 again. In the second, quiz 320 was pushed by the F10 that led to it,
    // but page 330 after it was not. F9 on 330 therefore reads entry 1, page 310, and passes over
    // the quiz.
    const HistoryTrace traces[] = {
        {"forward, back, forward again",
         10,
         {
             {20, "<F10>", {20, 10, 10, 10}, 0, 20, false},
             {30, "<F10>", {30, 20, 10, 10}, 0, 30, false},
             {40, "<F9>", {30, 20, 10, 10}, 1, 20, false},
             {30, "<F9>", {30, 20, 10, 10}, 2, 10, false},
             {20, "<F10>", {20, 30, 20, 10}, 1, 20, false},
             {30, "<F9>", {20, 30, 20, 10}, 2, 20, false},
             {30, "<F9>", {20, 30, 20, 10}, 3, 10, false},
             {20, "<ESC>", {20, 30, 20, 10}, 3, PAGE_HALTED, false},
         }},
        {"back over a quiz",
         300,
         {
             {310, "<F10>", {310, 300, 300, 300}, 0, 310, false},
             {320, "<F10>", {320, 310, 300, 300}, 0, 320, false},
             {330, "", {320, 310, 300, 300}, 0, 330, false},
             {340, "<F9>", {320, 310, 300, 300}, 1, 310, false},
         }},
        {"on past a second quiz, then back to the first",
         300,
         {
             {310, "<F10>", {310, 300, 300, 300}, 0, 310, false},
             {320, "<F10>", {320, 310, 300, 300}, 0, 320, false},
             {330, "", {320, 310, 300, 300}, 0, 330, false},
             {340, "<F10>", {340, 320, 310, 300}, 0, 340, false},
             {350, "", {340, 320, 310, 300}, 0, 350, false},
             {360, "<F9>", {340, 320, 310, 300}, 1, 320, false},
         }},
        {"nine steps back reach the oldest entry", 10, ten_pages_then_ten_backs()},
    };
    for (const HistoryTrace& t : traces) {
        // The traces share the globals, so each starts from a history filled with its own start
        // page.
        fill_history(t.start);
        history_depth = 0;
        current_page = t.start;
        for (size_t i = 0; i < t.steps.size(); ++i) {
            const Step& step = t.steps[i];
            const std::string where = std::string(t.name) + ", step " + std::to_string(i + 1);
            // Stands for running the page, which sets its successor before the wait begins.
            current_page = step.successor;
            if (*step.key) {
                type_keys(step.key);
                wait_for_navigation();
            }
            EXPECT_EQ(current_page, step.page) << where;
            EXPECT_EQ(history_depth, step.depth) << where;
            for (int16_t e = 0; e < 4; ++e) EXPECT_EQ(page_history[e], step.history[e]) << where << " entry " << e;
            std::vector<std::string> cells = traced("cells");
            EXPECT_EQ(!cells.empty() && cells.back() == "cells 1 1 \"can't back up further...\"", step.notice) << where;
        }
    }
}

TEST_F(Navigation, OnlyExtendedNineAndTenOrEscapeEndTheWait) {
    struct Case {
        std::vector<std::vector<pc::Key>> keys;
        int16_t page;   // 50 when F10 ended the wait
        int16_t depth;
    };
    const pc::Key f9{0, pc::SCAN_F9}, f10{0, pc::SCAN_F10}, esc{pc::KEY_ESC, 0};
    // Every script ends with a key that navigates, since the wait reads on until it gets one.
    const Case cases[] = {
        {{{f10}}, 50, 0},
        {{{esc}}, PAGE_HALTED, 1},
        {{{f9}}, 20, 2},
        {{{pc::Key{'C', 0}}, {pc::Key{'D', 0}}, {f10}}, 50, 0},             // plain 67 and 68
        {{{pc::Key{0, pc::SCAN_F1}}, {pc::Key{13, 0}}, {esc}}, PAGE_HALTED, 1},
        {{{pc::Key{0, 27}}, {f10}}, 50, 0},                                // scan code 27 is no ESC
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Set anew for each case, because the wait before it may have pushed a page and moved the
        // depth. From depth 1, F9 goes to entry 2, page 20; F10 returns to depth 0; ESC keeps
        // depth 1.
        const int16_t pages[HISTORY_SIZE] = {40, 30, 20, 10, 10, 10, 10, 10, 10, 10};
        std::copy(pages, pages + HISTORY_SIZE, page_history);
        history_depth = 1;
        current_page = 50;
        pc::set_key_script(cases[i].keys);
        wait_for_navigation();
        EXPECT_EQ(current_page, cases[i].page) << "case " << i;
        EXPECT_EQ(history_depth, cases[i].depth) << "case " << i;
    }
}

TEST_F(Navigation, KeysTypedWhileThePageWasDrawnAreDiscarded) {
    // The waiting ESC, and both codes of the waiting extended key, go unread.
    fill_history(10);
    history_depth = 0;
    current_page = 20;
    pc::push_key({pc::KEY_ESC, 0});
    // If the discarding stopped between the two codes, the 27 left over would read as a plain ESC
    // and halt the module.
    pc::push_key({0, 27});
    type_keys("<F10>");
    wait_for_navigation();
    EXPECT_EQ(current_page, 20);
    EXPECT_EQ(page_history[0], 20);
    // The discarded keys appear in the trace as well, because they are dropped by reading them.
    EXPECT_EQ(traced("key"), (std::vector<std::string>{"key ESC", "key EXT27", "key F10"}));
}

TEST_F(Navigation, PushingDropsTheOldestEntry) {
    fill_history(7);
    // Eleven pushes onto ten places: entry 0 ends as 11 and entry 9 as 2, while page 1 has dropped
    // out after the starting values.
    for (int16_t page = 1; page <= 11; ++page) push_history(page);
    for (int16_t e = 0; e < HISTORY_SIZE; ++e) EXPECT_EQ(page_history[e], 11 - e) << e;
}

}  // namespace
