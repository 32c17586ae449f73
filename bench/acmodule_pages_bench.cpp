// The course drawn in this process: every page in each display mode (the
// median of each page, the slowest pages named), start-up to the first
// page, and the whole course walked in all four modes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/design_units.h"
#include "display/display_mode.h"
#include "display/font_select.h"
#include "draw/screen_frame.h"
#include "lessons/course_pages.h"
#include "lessons/page_table.h"
#include "platform/fonts.h"
#include "platform/keyboard.h"
#include "platform/raster.h"
#include "runner/current_page.h"

namespace {

struct ModeCase {
    const char* name;
    pc::Adapter adapter;
    int16_t mode;
};

const int page_count = static_cast<int>(page_table.size());

constexpr ModeCase modes[] = {
    {"vga", pc::Adapter::vga, 18},
    {"ega", pc::Adapter::ega, 16},
    {"cga", pc::Adapter::cga, 6},
    {"hercules", pc::Adapter::hercules, 8},
};

[[noreturn]] void out_of_keys() {
    std::fputs("a page read more keys than it was given\n", stderr);
    std::abort();
}

void register_course_fonts() {
    if (pc::register_fonts(ACM_FONT_DIR) < 0) std::fputs("no fonts in " ACM_FONT_DIR "\n", stderr);
}

// The screen as start-up leaves it, before the first page.
void start_mode(const ModeCase& mode) {
    pc::set_adapter(mode.adapter);
    pc::set_video_mode(mode.mode);
    display_mode = mode.mode;
    init_scaling();
    select_font(4);
    pc::set_color(1);
    pc::clear_screen();
    draw_screen_frame();
}

// One page as the page loop runs it, without the navigation wait.  A quiz
// or a demonstration reads keys: F10 submits the question or leaves.
void draw_page(const PageRow& row) {
    static const std::vector<std::vector<pc::Key>> f10 = {{pc::Key{0, pc::SCAN_F10}}};
    current_page = row.page;
    if (row.kind != PageKind::lesson) pc::set_key_script(f10);
    course_pages.run_page(row.page);
}

void walk_course(const ModeCase& mode) {
    start_mode(mode);
    for (int i = 0; i < page_count; ++i) draw_page(page_table[i]);
}

double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;   // kilobytes on Linux
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each iteration draws all pages of one mode in the table's order, each
// timed on its own; the label names the three slowest pages by median.
void every_page(benchmark::State& state, const ModeCase& mode) {
    pc::set_quit_handler(out_of_keys);
    register_course_fonts();
    std::vector<std::vector<double>> samples(static_cast<size_t>(page_count));
    for (auto _ : state) {
        start_mode(mode);
        for (int i = 0; i < page_count; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            draw_page(page_table[i]);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
            samples[static_cast<size_t>(i)].push_back(took.count());
        }
    }
    std::vector<std::pair<double, int>> medians;
    for (int i = 0; i < page_count; ++i)
        medians.push_back({median(samples[static_cast<size_t>(i)]), page_table[i].page});
    std::sort(medians.begin(), medians.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<double> all;
    for (const auto& m : medians) all.push_back(m.first);
    state.counters["median_page_ms"] = median(all);
    state.counters["slowest_page_ms"] = medians.front().first;
    std::string label = "slowest:";
    for (size_t i = 0; i < 3 && i < medians.size(); ++i) {
        char text[48];
        std::snprintf(text, sizeof text, " %d %.3f ms", medians[i].second, medians[i].first);
        label += text;
    }
    state.SetLabel(label);
    state.SetItemsProcessed(state.iterations() * page_count);
}
BENCHMARK_CAPTURE(every_page, vga, modes[0])->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(every_page, ega, modes[1])->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(every_page, cga, modes[2])->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(every_page, hercules, modes[3])->Unit(benchmark::kMillisecond);

// Fonts read from their folder, the mode set, the frame and page 10 drawn.
void start_up_to_first_page(benchmark::State& state) {
    pc::set_quit_handler(out_of_keys);
    const PageRow* first = find_page_row(10);
    for (auto _ : state) {
        pc::unregister_fonts();
        register_course_fonts();
        start_mode(modes[0]);
        draw_page(*first);
    }
}
BENCHMARK(start_up_to_first_page)->Unit(benchmark::kMillisecond);

// All 112 pages in each of the four modes: the target is under 0.5 s of CPU.
void course_walk_all_modes(benchmark::State& state) {
    pc::set_quit_handler(out_of_keys);
    register_course_fonts();
    for (auto _ : state)
        for (const ModeCase& mode : modes) walk_course(mode);
    state.counters["peak_rss_MB"] = peak_rss_mb();
    state.SetItemsProcessed(state.iterations() * page_count * 4);
}
BENCHMARK(course_walk_all_modes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
