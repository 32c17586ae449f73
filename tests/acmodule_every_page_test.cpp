// Every page of the course drawn on the built program in each display mode:
// started on the page through the progress cell, it must come up, draw only
// the mode's colours inside the screen, and end cleanly with nothing on
// standard error (in the sanitizer build a finding is printed there and
// ends the program with a failing status).
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "course_model.h"
#include "course_run.h"

namespace {

struct Mode {
    const char* adapter;
    int width;
    int height;
    int colours;
};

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
        int foreign = 0;
        for (uint8_t pixel : shot.pixels) foreign += pixel >= mode.colours;
        EXPECT_EQ(foreign, 0) << "pixels outside the mode's " << mode.colours << " colours";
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
                         ::testing::Values(Mode{"vga", 640, 480, 16}, Mode{"ega", 640, 350, 16},
                                           Mode{"cga", 640, 200, 2}, Mode{"hercules", 720, 348, 2}),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                             return std::string(info.param.adapter);
                         });

}  // namespace
