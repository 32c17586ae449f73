#include "runner/page_loop.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "runner/page_lookup.h"
#include "runner/runner_test_support.h"
#include "runner/state.h"
#include "runner/status.h"

namespace {

struct Call {
    int16_t page;
    int16_t arg1, arg2, arg3;
    bool operator==(const Call& other) const = default;
};

std::vector<Call> calls;

struct Successor {
    int16_t page;
    int16_t next;
};

// page  successor: 30 is a quiz, 40 a demonstration, 60 leads nowhere
constexpr Successor successors[] = {{10, 20}, {20, 30}, {30, 40}, {40, 50}, {50, PAGE_COMPLETED}, {60, 65}};

int16_t successor_of(int16_t page) {
    for (const Successor& s : successors)
        if (s.page == page) return s.next;
    return 0;
}

void lesson(int16_t x, int16_t y, int16_t lines) {
    calls.push_back({current_page, x, y, lines});
    current_page = successor_of(current_page);
}

void quiz(int16_t question_lines, int16_t choices, int16_t unused) {
    calls.push_back({current_page, question_lines, choices, unused});
    current_page = successor_of(current_page);
}

// Runs its own key loop up to F10.
void demonstration(int16_t x, int16_t y, int16_t lines) {
    calls.push_back({current_page, x, y, lines});
    while (!(pc::read_key() == 0 && pc::read_key() == pc::SCAN_F10)) {
    }
    current_page = successor_of(current_page);
}

const DispatchEntry pages[] = {
    {10, PageKind::lesson, lesson, 140, 400, 5}, {20, PageKind::lesson, lesson, 140, 450, 3},
    {30, PageKind::quiz, quiz, 2, 3, 0},         {40, PageKind::demonstration, demonstration, 140, 500, 4},
    {50, PageKind::lesson, lesson, 140, 420, 6}, {60, PageKind::lesson, lesson, 140, 380, 2},
};
constexpr int page_count = static_cast<int>(std::size(pages));

class PageLoop : public RunnerScreen {
protected:
    void start_at(int16_t page) {
        calls.clear();
        current_page = page;
        fill_history(page);
        history_depth = 0;
    }

    std::vector<int16_t> dispatched() {
        std::vector<int16_t> numbers;
        for (const std::string& line : traced("page")) numbers.push_back(static_cast<int16_t>(std::stoi(line.substr(5))));
        return numbers;
    }
};

TEST_F(PageLoop, RunsEachKindOfPageAndWaitsOnlyAfterLessons) {
    // A wait after the quiz would take the demonstration's F10, and the last
    // lesson would then read past the script.
    struct Case {
        int16_t start;
        const char* keys;
        std::vector<int16_t> pages;
        int16_t end;
        int16_t newest;
    };
    const Case cases[] = {
        {10, "<F10><F10><F10><F10>", {10, 20, 30, 40, 50}, PAGE_COMPLETED, PAGE_COMPLETED},
        {10, "<F10><ESC>", {10, 20}, PAGE_HALTED, 20},
        {30, "x<F10><ESC>", {30, 40, 50}, PAGE_HALTED, 30},
        {10, "<F10><F9><ESC>", {10, 20, 10}, PAGE_HALTED, 20},
        {PAGE_COMPLETED, "", {}, PAGE_COMPLETED, PAGE_COMPLETED},
        {PAGE_HALTED, "", {}, PAGE_HALTED, PAGE_HALTED},
    };
    for (const Case& c : cases) {
        start_at(c.start);
        type_keys(c.keys);
        run_page_loop(pages, page_count);
        EXPECT_EQ(dispatched(), c.pages) << c.start << " " << c.keys;
        EXPECT_EQ(current_page, c.end) << c.start << " " << c.keys;
        EXPECT_EQ(history_entry(0), c.newest) << c.start << " " << c.keys;
    }
}

TEST_F(PageLoop, PagesGetTheArgumentsOfTheirEntries) {
    start_at(10);
    type_keys("<F10><F10><F10><ESC>");
    run_page_loop(pages, page_count);
    const std::vector<Call> expected = {
        {10, 140, 400, 5}, {20, 140, 450, 3}, {30, 2, 3, 0}, {40, 140, 500, 4}, {50, 140, 420, 6},
    };
    EXPECT_EQ(calls, expected);
}

// A number no page answers to would be dispatched for ever without a key
// read; the module goes to its first page instead.
TEST_F(PageLoop, UnknownPagesLeadToTheFirstPage) {
    struct Case {
        int16_t start;
        const char* keys;
        std::vector<int16_t> pages;
    };
    const Case cases[] = {
        {0, "<ESC>", {10}},
        {260, "<ESC>", {10}},
        {-3, "<F10><ESC>", {10, 20}},
        {60, "<F10><ESC>", {60, 10}},   // 60's successor 65 is unknown
    };
    for (const Case& c : cases) {
        start_at(c.start);
        type_keys(c.keys);
        run_page_loop(pages, page_count);
        EXPECT_EQ(dispatched(), c.pages) << c.start;
        EXPECT_EQ(current_page, PAGE_HALTED) << c.start;
    }
}

TEST_F(PageLoop, KnownPageKeepsKnownAndEndNumbers) {
    struct Case {
        int16_t page;
        int16_t known;
    };
    const Case cases[] = {{10, 10}, {40, 40}, {PAGE_COMPLETED, PAGE_COMPLETED}, {PAGE_HALTED, PAGE_HALTED},
                          {0, 10},  {65, 10}, {32767, 10}};
    for (const Case& c : cases) EXPECT_EQ(known_page(pages, page_count, c.page), c.known) << c.page;
    // Without a first page there is nowhere to go but the end.
    EXPECT_EQ(known_page(pages + 1, page_count - 1, 0), PAGE_HALTED);
    start_at(0);
    run_page_loop(pages + 1, page_count - 1);
    EXPECT_EQ(current_page, PAGE_HALTED);
    EXPECT_TRUE(dispatched().empty());
}

}  // namespace
