#include "runner/page_loop.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "runner/current_page.h"
#include "runner/history.h"
#include "runner/runner_test_support.h"

namespace {

struct Call {
    int16_t page;
    PageKind kind;
    bool operator==(const Call& other) const = default;
};

std::vector<Call> calls;

struct FakePage {
    int16_t page;
    PageKind kind;
    int16_t next;
};

// page  kind  successor: 30 is a quiz, 40 a demonstration, 60 leads nowhere
constexpr FakePage fake_pages[] = {
    {10, PageKind::lesson, 20}, {20, PageKind::lesson, 30},        {30, PageKind::quiz, 40},
    {40, PageKind::demonstration, 50}, {50, PageKind::lesson, PAGE_COMPLETED}, {60, PageKind::lesson, 65},
};

// The course is fake_pages from this place on: from 1 it has no page 10.
int first_fake = 0;

const FakePage* find_fake(int16_t page) {
    for (int i = first_fake; i < static_cast<int>(std::size(fake_pages)); ++i)
        if (fake_pages[i].page == page) return &fake_pages[i];
    return nullptr;
}

bool has_fake(int16_t page) { return find_fake(page) != nullptr; }

// A demonstration runs its own key loop up to F10.
PageKind run_fake(int16_t page) {
    const FakePage& fake = *find_fake(page);
    EXPECT_EQ(current_page, page);
    calls.push_back({page, fake.kind});
    if (fake.kind == PageKind::demonstration)
        while (!(pc::read_key() == 0 && pc::read_key() == pc::SCAN_F10)) {
        }
    current_page = fake.next;
    return fake.kind;
}

constexpr CoursePages pages = {has_fake, run_fake};

class PageLoop : public RunnerScreen {
protected:
    void start_at(int16_t page) {
        calls.clear();
        first_fake = 0;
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
        run_page_loop(pages);
        EXPECT_EQ(dispatched(), c.pages) << c.start << " " << c.keys;
        EXPECT_EQ(current_page, c.end) << c.start << " " << c.keys;
        EXPECT_EQ(page_history[0], c.newest) << c.start << " " << c.keys;
    }
}

TEST_F(PageLoop, RunsEachPageOnceWithCurrentPageAtIt) {
    start_at(10);
    type_keys("<F10><F10><F10><ESC>");
    run_page_loop(pages);
    const std::vector<Call> expected = {
        {10, PageKind::lesson}, {20, PageKind::lesson}, {30, PageKind::quiz},
        {40, PageKind::demonstration}, {50, PageKind::lesson},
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
        run_page_loop(pages);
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
    for (const Case& c : cases) EXPECT_EQ(known_page(pages, c.page), c.known) << c.page;
    // Without a first page there is nowhere to go but the end.
    start_at(0);
    first_fake = 1;
    EXPECT_EQ(known_page(pages, 0), PAGE_HALTED);
    run_page_loop(pages);
    EXPECT_EQ(current_page, PAGE_HALTED);
    EXPECT_TRUE(dispatched().empty());
}

}  // namespace
