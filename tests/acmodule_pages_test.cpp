// The lesson pages on the built program: the main path, backing up, the
// display-mode variants and the font each page leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "course_model.h"
#include "course_run.h"

namespace {

using course::run_course;

struct Step {
    int page;
    int answer;   // a quiz's right answer mask; 0 for lesson and demonstration pages
};

// Every page of the main path in the order F10 and right answers show them,
// as the program's page table has it.
std::vector<Step> main_path() {
    std::vector<Step> path;
    for (const model::Page* at = model::find(10); at; at = model::find(at->next))
        path.push_back({at->page, at->kind == model::Kind::quiz ? at->expected : 0});
    return path;
}

TEST(LessonPages, ContinuingFromTheFirstPageCompletesTheModule) {
    std::string keys;
    std::vector<int> pages;
    for (const Step& step : main_path()) {
        keys += step.answer ? course::answer_keys(step.answer) : "<F10>";
        pages.push_back(step.page);
    }
    const course::CourseRun course = run_course(10, keys);
    EXPECT_EQ(traced_pages(course.run), pages);
    EXPECT_EQ(course.cell, 0);
    EXPECT_EQ(trace_events(course.run, "cell write"), std::vector<std::string>{"cell write 0"});
}

TEST(LessonPages, StatusLineNamesEachPageInFiveColumns) {
    const struct {
        int start;
        const char* number;
    } cases[] = {{10, "OKU Page #   10"}, {760, "OKU Page #  760"}, {10000, "OKU Page #10000"}};
    for (const auto& c : cases) {
        const course::CourseRun course = run_course(static_cast<int16_t>(c.start), "<ESC>");
        const std::vector<std::string> events = course::page_events(course.run, c.start);
        const std::string prompt = "cells 1 1 \">> F10 Continues...ESC Halts...\"";
        const std::string number = "cells 1 65 \"" + std::string(c.number) + "\"";
        const auto at_prompt = std::find(events.begin(), events.end(), prompt);
        EXPECT_NE(at_prompt, events.end()) << c.start;
        EXPECT_NE(std::find(at_prompt, events.end(), number), events.end()) << c.start;
        EXPECT_EQ(course.cell, c.start);
    }
}

TEST(LessonPages, BackingUpToTheFirstPageShowsItAsBefore) {
    // F10 on 10 and 20, then F9 twice: 30, 20, 10; page 10 redraws its frame.
    const course::CourseRun course = run_course(10, "<F10><F10><F9><F9><ESC>", {}, true);
    EXPECT_EQ(traced_pages(course.run), (std::vector<int>{10, 20, 30, 20, 10}));
    const course::Shot first = course::page_shot(course, 10, 1);
    const course::Shot again = course::page_shot(course, 10, 2);
    ASSERT_FALSE(first.pixels.empty());
    EXPECT_EQ(first.pixels, again.pixels);
    EXPECT_EQ(course::page_shot(course, 20, 1).pixels, course::page_shot(course, 20, 2).pixels);
    EXPECT_EQ(course.cell, 30);   // entry 0 of the history, not the page on the screen
}

TEST(LessonPages, BackingUpFromTheLastPageDoesNotEndTheModule) {
    const course::CourseRun course = run_course(750, "<F10><F9><F10><F10><ESC>");
    // 750, 760, back to 750 (entry 1), on to 760, and F10 there completes.
    EXPECT_EQ(traced_pages(course.run), (std::vector<int>{750, 760, 750, 760}));
    EXPECT_EQ(course.cell, 0);
}

// The pixel position of a label in a mode of the given size.
std::string text_at(int width, int height, int x, int y, const std::string& text) {
    return "text " + std::to_string(course::screen_x(width, x)) + " " +
           std::to_string(course::screen_y(height, y)) + " \"" + text + "\"";
}

struct Variant {
    int page;
    const char* adapter;
    int width, height;
    std::string label;   // a label only this variant draws, where it draws it
    int x, y;
};

TEST(LessonPages, EachDisplayModeDrawsItsOwnVariantOfThePicture) {
    const Variant variants[] = {
        {44, "cga", 640, 200, "Storage", 170, 110},
        {44, "hercules", 720, 348, "STORAGE", 60, 270},
        {44, "vga", 640, 480, "STORAGE", 60, 270},
        {50, "cga", 640, 200, "CAPACITOR", 340, 120},
        {50, "hercules", 720, 348, "CAPACITOR", 340, 120},
        {50, "ega", 640, 350, "CAPACITOR", 320, 120},
        {50, "vga", 640, 480, "CAPACITOR", 320, 120},
        // the lower-resolution variant is moved 20 units down onto the same row
        {560, "cga", 640, 200, "OUTPUT", 470, 210},
        {560, "hercules", 720, 348, "OUTPUT", 470, 210},
    };
    for (const Variant& v : variants) {
        const course::CourseRun course =
            run_course(static_cast<int16_t>(v.page), "<ESC>", {std::string("--adapter=") + v.adapter});
        const std::vector<std::string> events = course::page_events(course.run, v.page);
        const std::string expected = text_at(v.width, v.height, v.x, v.y, v.label);
        EXPECT_NE(std::find(events.begin(), events.end(), expected), events.end())
            << "page " << v.page << " on " << v.adapter << ": " << expected;
    }
}

TEST(LessonPages, ResponseTestHasItsRedPanelOnlyAboveModeSix) {
    // Left of the amplifier's panel lies its shadow; without a panel the frame shows.
    const struct {
        const char* adapter;
        int width, height;
        uint8_t colour;
    } cases[] = {{"cga", 640, 200, 1}, {"hercules", 720, 348, 0}, {"vga", 640, 480, 0}};
    for (const auto& c : cases) {
        const course::CourseRun course =
            run_course(560, "<ESC>", {std::string("--adapter=") + c.adapter}, true);
        const course::Shot shot = course::page_shot(course, 560);
        ASSERT_FALSE(shot.pixels.empty()) << c.adapter;
        EXPECT_EQ(shot.at(course::screen_x(c.width, 245), course::screen_y(c.height, 150)), c.colour)
            << c.adapter;
    }
}

TEST(LessonPages, PagesWithAFontResetHandOnSizeClassFour) {
    // On VGA size class 4 is "h16w9b".  The formula of page 90 ends in class 5,
    // and the page's font reset brings class 4 back for page 92's text.
    const course::CourseRun course = run_course(90, "<F10><ESC>");
    EXPECT_EQ(traced_pages(course.run), (std::vector<int>{90, 92}));
    const std::vector<std::string> events = course::page_events(course.run, 90);
    EXPECT_NE(std::find(events.begin(), events.end(), "font \"t'tms rmn'h20w12b\" 20"), events.end());
    EXPECT_EQ(course::font_before(course.run, 92), "font \"t'tms rmn'h16w9b\" 16");
}

}  // namespace
