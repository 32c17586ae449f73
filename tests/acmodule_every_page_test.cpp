// Every page of the course drawn on the built program in each display mode:
// started on the page through the progress cell, it must come up, draw
// nothing outside the frame area, and end cleanly with nothing on
// standard error (in the sanitizer build a finding is printed there and
// ends the program with a failing status).
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "course_model.h"
#include "course_run.h"

namespace {

// The colours a screen region may show: above the frame area only the status
// line's white on black, beside and below it only the checkered bands (and
// the green border where it keeps a row of its own).  A picture or a label
// that strays out of the frame area shows there in its own colour.  The
// two-colour modes can show nothing but their two colours anywhere.
struct Mode {
    const char* adapter;
    int width;
    int height;
    std::set<int> above_frame;
    std::set<int> bands;
};

// Design units to pixels as acmodule maps them.
int pixel_x(const Mode& mode, int x) { return static_cast<int>(x * ((mode.width - 1) / 800.0)); }
int pixel_y(const Mode& mode, int y) {
    return static_cast<int>((mode.height - 1) - y * ((mode.height - 1) / 600.0));
}

// "(x, y) colour" of the first pixel of each colour a region must not show.
std::string strays(const course::Shot& shot, const Mode& mode) {
    const int left = pixel_x(mode, 20), right = pixel_x(mode, 780);
    const int top = pixel_y(mode, 570), bottom = pixel_y(mode, 20), border_top = pixel_y(mode, 571);
    std::set<int> reported;
    std::string found;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const bool inside = y >= top && y <= bottom && x >= left && x <= right;
            if (inside) continue;
            const std::set<int>& allowed = y < border_top ? mode.above_frame : mode.bands;
            const int colour = shot.at(x, y);
            if (allowed.count(colour) == 0 && reported.insert(colour).second)
                found += " (" + std::to_string(x) + ", " + std::to_string(y) + ") " + std::to_string(colour);
        }
    return found;
}

void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.adapter; }

// The pixel positions of the "text X Y" trace lines that lie off the screen.
std::string text_off_screen(const RunResult& run, const Mode& mode) {
    std::string off;
    for (const std::string& line : trace_events(run, "text")) {
        int x = 0;
        int y = 0;
        if (std::sscanf(line.c_str(), "text %d %d", &x, &y) != 2 || x < 0 || y < 0 ||
            x >= mode.width || y >= mode.height)
            off += " [" + line + "]";
    }
    return off;
}

// The first column right of the text panel, found along the panel's top
// margin just above its first line; -1 when no panel is found there.  The
// panel is colour 1 in every mode, bounded by a black outline in the
// two-colour modes and by the light blue frame area in the others.
int panel_right_edge(const RunResult& run, const course::Shot& shot) {
    const std::vector<std::string> texts = trace_events(run, "text");
    int x = 0;
    int y = 0;
    if (texts.empty() || std::sscanf(texts.front().c_str(), "text %d %d", &x, &y) != 2) return -1;
    y -= 2;
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height || shot.at(x, y) != 1) return -1;
    while (x < shot.width && shot.at(x, y) == 1) ++x;
    return x;
}

class EveryPage : public ::testing::TestWithParam<Mode> {};

TEST_P(EveryPage, DrawsAndEndsCleanly) {
    const Mode& mode = GetParam();
    for (const model::Page& page : model::pages()) {
        SCOPED_TRACE("page " + std::to_string(page.page) + " on " + mode.adapter);
        // No keys: the page is drawn, its snapshot taken at the first wait
        // for a key, and the end of input ends the module as ESC does.
        const course::CourseRun course =
            course::run_course(page.page, "", {std::string("--adapter=") + mode.adapter}, true);
        EXPECT_EQ(course.run.status, 0);
        EXPECT_EQ(course.run.err, "");
        EXPECT_EQ(traced_pages(course.run), std::vector<int>{page.page});
        EXPECT_EQ(course.cell, page.page);

        const course::Shot shot = course::page_shot(course, page.page);
        ASSERT_EQ(shot.width, mode.width);
        ASSERT_EQ(shot.height, mode.height);
        EXPECT_EQ(strays(shot, mode), "") << "colours out of place";
        EXPECT_EQ(text_off_screen(course.run, mode), "");
        // The panel is as wide as its longest line and must end inside the
        // frame area, whose right edge is design x 780.
        if (page.kind != model::Kind::quiz) {
            const int frame_right = 780 * (mode.width - 1) / 800;
            const int edge = panel_right_edge(course.run, shot);
            EXPECT_GT(edge, 0) << "no panel above the first line";
            EXPECT_LT(edge, frame_right) << "the panel runs into the frame";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachDisplayMode, EveryPage,
                         ::testing::Values(Mode{"vga", 640, 480, {0, 15}, {0, 12}},
                                           Mode{"ega", 640, 350, {0, 15}, {0, 2, 12}},
                                           Mode{"cga", 640, 200, {0, 1}, {0, 1}},
                                           Mode{"hercules", 720, 348, {0, 1}, {0, 1}}),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                             return std::string(info.param.adapter);
                         });

}  // namespace
