// The two frequency demonstrations on the built program: keys as the
// on-screen legend names them, the status line, and the font they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "course_model.h"
#include "course_run.h"
#include "platform/snapshot_test_support.h"

namespace {

using course::repeat;
using course::run_course;

// The demonstration pages in the page table's order: the capacitor's sweep
// first, then the inductor's.
std::vector<int16_t> demonstrations() {
    std::vector<int16_t> pages;
    for (const model::Page& page : model::pages())
        if (page.kind == model::Kind::demonstration) pages.push_back(page.page);
    return pages;
}

// The frequencies the status line showed, in order.
std::vector<std::string> frequencies(const course::CourseRun& course, int page) {
    std::vector<std::string> shown;
    for (const std::string& line : course::page_events(course.run, page))
        if (line.rfind("cells 1 1 \"Frequency", 0) == 0) shown.push_back(line.substr(11, line.size() - 12));
    return shown;
}

TEST(Demonstrations, FirstKeyOfTheLegendRaisesAndSecondLowers) {
    for (int page : demonstrations()) {
        const course::CourseRun course = run_course(static_cast<int16_t>(page), "<F1><F2><F2><F1><F10><ESC>");
        EXPECT_EQ(frequencies(course, page),
                  (std::vector<std::string>{"Frequency =  2000 Hz ", "Frequency =   900 Hz ",
                                            "Frequency =   800 Hz ", "Frequency =   900 Hz "}))
            << page;
    }
}

TEST(Demonstrations, SweepClampsAtBothEndsOfTheRange) {
    const int16_t capacitor = demonstrations().front();
    const course::CourseRun course =
        run_course(capacitor, repeat("<F1>", 20) + repeat("<F2>", 28) + "<F10><ESC>");
    const std::vector<std::string> shown = frequencies(course, capacitor);
    ASSERT_EQ(shown.size(), 48u);
    EXPECT_EQ(shown[18], "Frequency = 20000 Hz ");
    EXPECT_EQ(shown[19], "Frequency = 20000 Hz ");
    EXPECT_EQ(shown[20 + 17], "Frequency =  2000 Hz ");
    EXPECT_EQ(shown[20 + 18], "Frequency =   900 Hz ");   // 2000 goes to 900, not 1000
    EXPECT_EQ(shown[20 + 26], "Frequency =   100 Hz ");
    EXPECT_EQ(shown[20 + 27], "Frequency =   100 Hz ");
}

TEST(Demonstrations, LeavingShowsThePageNumberAndGoesOn) {
    for (const int16_t page : demonstrations()) {
        const struct {
            int page;
            int next;
        } c = {page, model::find(page)->next};
        // ESC, F9 and letters do nothing here: F10 alone leaves.
        const course::CourseRun course = run_course(static_cast<int16_t>(c.page), "<ESC><F9>ab<F10><ESC>");
        EXPECT_EQ(traced_pages(course.run), (std::vector<int>{c.page, c.next}));
        EXPECT_TRUE(frequencies(course, c.page).empty());
        const std::vector<std::string> events = course::page_events(course.run, c.page);
        char number_field[16];
        std::snprintf(number_field, sizeof number_field, "%5d", c.page);
        const std::string number = "cells 1 65 \"OKU Page #" + std::string(number_field) + "\"";
        // The status line is blanked, then shows the page's own prompt.
        const std::string blank = "cells 1 1 \"" + std::string(59, ' ') + "\"";
        const auto last_blank = std::find(events.rbegin(), events.rend(), blank);
        ASSERT_NE(last_blank, events.rend()) << c.page;
        ASSERT_NE(last_blank, events.rbegin()) << c.page;
        EXPECT_EQ(*std::prev(last_blank), "cells 1 1 \">> F10 Continues...ESC Halts...\"") << c.page;
        EXPECT_NE(std::find(events.begin(), events.end(), number), events.end()) << c.page;
        EXPECT_EQ(course.cell, c.page);   // no page was pushed: entry 0 is still the start page
    }
}

// The y pixel rows of the page's text lines, from the trace.
std::vector<int> line_rows(const course::CourseRun& course, int page) {
    std::vector<int> rows;
    for (const std::string& line : course::page_events(course.run, page)) {
        if (line.rfind("text ", 0) != 0) continue;
        const size_t x_end = line.find(' ', 5);
        rows.push_back(std::atoi(line.c_str() + x_end + 1));
    }
    return rows;
}

TEST(Demonstrations, NextPageIsDrawnInTheClassTheDemonstrationLeft) {
    // F10 at once: the voltmeter's class 2 stays; after a step the readout's class 4.
    const struct {
        const char* keys;
        const char* font;
    } cases[] = {{"<F10>", "h12w6b"}, {"<F1><F10>", "h16w9b"}};
    for (const auto& c : cases) {
        const course::CourseRun course = run_course(396, std::string(c.keys) + "<F10><ESC>");
        const std::string font = course::font_before(course.run, 397);
        EXPECT_NE(font.find(c.font), std::string::npos) << c.keys << ": " << font;
        // 397 has neither pictures nor a font reset: 398 gets the same class.
        EXPECT_EQ(course::font_before(course.run, 398), font) << c.keys;
        // Page 397: lines one spacing (h + h / 2 design units) apart, from y 550 - 10.
        const int h = course::font_height_of(font);
        const int spacing = h + h / 2;
        const std::vector<int> rows = line_rows(course, 397);
        ASSERT_EQ(rows.size(), 4u) << c.keys;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(rows[i], course::screen_y(480, 540 - spacing * i)) << c.keys << " line " << i + 1;
    }
}

TEST(Demonstrations, ReadoutAppearsBesideTheMeterInEveryMode) {
    const struct {
        const char* adapter;
        int width, height;
        uint8_t background, text;
    } cases[] = {{"vga", 640, 480, 9, 15}, {"ega", 640, 350, 9, 15}, {"cga", 640, 200, 1, 0},
                 {"hercules", 720, 348, 1, 0}};
    const int16_t capacitor = demonstrations().front();
    for (const auto& c : cases) {
        const course::CourseRun course =
            run_course(capacitor, "<F1><F10><ESC>", {std::string("--adapter=") + c.adapter}, true);
        // The first snapshot is before F1, the second after it.
        const course::Shot before = course::page_shot(course, capacitor, 1);
        std::vector<std::string> shots;
        for (const std::string& line : course::page_events(course.run, capacitor))
            if (line.rfind("snapshot ", 0) == 0) shots.push_back(line.substr(10, line.size() - 11));
        ASSERT_EQ(shots.size(), 2u) << c.adapter;
        course::Shot after;
        ASSERT_TRUE(pc::read_indexed_png(shots[1], after.pixels, after.width, after.height));
        int text_before = 0;
        int text_after = 0;
        for (int y = course::screen_y(c.height, 200); y <= course::screen_y(c.height, 165); ++y)
            for (int x = course::screen_x(c.width, 632); x <= course::screen_x(c.width, 775); ++x) {
                text_before += before.at(x, y) == c.text;
                text_after += after.at(x, y) == c.text;
            }
        EXPECT_EQ(text_before, 0) << c.adapter;
        EXPECT_GT(text_after, 0) << c.adapter;
    }
}

}  // namespace
