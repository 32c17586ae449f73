// Runs acmodule through the course shell's launch protocol for the tests of
// lesson, quiz and demonstration pages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"
#include "platform/snapshot.h"
#include "platform/snapshot_test_support.h"

namespace course {

constexpr uint16_t CELL_OFFSET = 42;
constexpr uint16_t CELL_SEGMENT = 913;
constexpr uint32_t CELL_ADDRESS = CELL_SEGMENT * 16u + CELL_OFFSET;

struct CourseRun {
    RunResult run;
    std::string dir;
    int16_t cell = -1;   // the progress cell after the run

    CourseRun() = default;
    CourseRun(CourseRun&& other) noexcept
        : run(std::move(other.run)), dir(std::move(other.dir)), cell(other.cell) {
        other.dir.clear();
    }
    // The folder stays for a look when the test has failed.
    ~CourseRun() {
        if (!dir.empty() && !::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
    }
};

// Starts the module on `start` with the keys; `options` go before the launch
// argument (an --adapter, say); snapshots go into the run's own folder.
inline CourseRun run_course(int16_t start, const std::string& keys,
                            const std::vector<std::string>& options = {},
                            bool snapshots = false) {
    CourseRun result;
    result.dir = make_temp_dir("course");
    write_cell_file(result.dir, CELL_ADDRESS, start);
    std::vector<std::string> args = options;
    if (snapshots) args.push_back("--snapshot=" + result.dir);
    args.push_back(launch_argument(CELL_OFFSET, CELL_SEGMENT));
    result.run = run_program("acmodule", args, result.dir, keys);
    result.cell = read_cell(result.dir, CELL_ADDRESS);
    return result;
}

// Keys that mark the choices of an answer mask and submit them.
inline std::string answer_keys(int mask) {
    std::string keys;
    for (int bit = 0; bit < 5; ++bit)
        if (mask & (1 << bit)) keys += "<F" + std::to_string(bit + 1) + ">";
    return keys + "<F10>";
}

inline std::string repeat(const std::string& keys, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += keys;
    return all;
}

// The lines of the trace between the dispatch of `page` (its n-th showing,
// from 1) and the next dispatch.
inline std::vector<std::string> page_events(const RunResult& run, int page, int showing = 1) {
    std::vector<std::string> events;
    const std::string start = "page " + std::to_string(page);
    int seen = 0;
    bool inside = false;
    for (const std::string& line : run.trace) {
        if (line.rfind("page ", 0) == 0) {
            if (inside) break;
            inside = line == start && ++seen == showing;
            continue;
        }
        if (inside) events.push_back(line);
    }
    return events;
}

// The last "font" line before the dispatch of `page`: the font its text is drawn in.
inline std::string font_before(const RunResult& run, int page) {
    std::string font;
    for (const std::string& line : run.trace) {
        if (line == "page " + std::to_string(page)) return font;
        if (line.rfind("font ", 0) == 0) font = line;
    }
    return "";
}

// The height in pixels at the end of a "font" line.
inline int font_height_of(const std::string& font_line) {
    const size_t blank = font_line.rfind(' ');
    return blank == std::string::npos ? -1 : std::atoi(font_line.c_str() + blank + 1);
}

// Design units to pixels as the module maps them.
inline int screen_x(int width, int x) {
    return static_cast<int>(static_cast<long double>(x) * static_cast<long double>((width - 1) / 800.0));
}
inline int screen_y(int height, int y) {
    return static_cast<int>(static_cast<long double>(height - 1) -
                            static_cast<long double>(y) * static_cast<long double>((height - 1) / 600.0));
}

struct Shot {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The first snapshot taken while `page` was on the screen (its n-th showing),
// from a run made with snapshots.
inline Shot page_shot(const CourseRun& course, int page, int showing = 1) {
    Shot shot;
    for (const std::string& line : page_events(course.run, page, showing)) {
        if (line.rfind("snapshot \"", 0) != 0) continue;
        const std::string path = line.substr(10, line.size() - 11);
        pc::read_indexed_png(path, shot.pixels, shot.width, shot.height);
        break;
    }
    return shot;
}

}  // namespace course
