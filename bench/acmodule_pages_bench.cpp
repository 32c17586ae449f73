// The course drawn in this process: every page in each display mode (the
// median of each page, the slowest pages named), start-up to the first
// page, the whole course walked in all four modes, and a page's snapshot.
// Each figure stands beside its floor, measured in the same iterations so
// that the machine's noise falls on both: a memset of the whole frame for
// drawing, and writing the frame's bytes raw to a file for the snapshot.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
#include "platform/snapshot.h"
#include "runner/current_page.h"
#include "runner/page_loop.h"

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
    select_font(LESSON_SIZE_CLASS);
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

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

// The floor of drawing a page: one memset of a buffer the size of the
// mode's frame, as warm in the cache as the frame itself.
struct FrameFloor {
    std::vector<uint8_t> buffer;
    uint8_t value = 0;
    double time_ms() {
        buffer.resize(static_cast<size_t>(pc::video_config().width) * pc::video_config().height);
        const auto begin = Clock::now();
        std::memset(buffer.data(), ++value, buffer.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
        return ms_since(begin);
    }
};

// Each iteration draws all pages of one mode in the table's order, each
// timed on its own beside a memset of the frame; the label names the three
// slowest pages by median.  Targets: the median page at most 8 times the
// floor, the slowest at most 40 times.
void every_page(benchmark::State& state, const ModeCase& mode) {
    pc::set_quit_handler(out_of_keys);
    register_course_fonts();
    std::vector<std::vector<double>> samples(static_cast<size_t>(page_count));
    std::vector<double> floor_samples;
    FrameFloor floor;
    for (auto _ : state) {
        start_mode(mode);
        for (int i = 0; i < page_count; ++i) {
            floor_samples.push_back(floor.time_ms());
            const auto begin = Clock::now();
            draw_page(page_table[i]);
            samples[static_cast<size_t>(i)].push_back(ms_since(begin));
        }
    }
    std::vector<std::pair<double, int>> medians;
    for (int i = 0; i < page_count; ++i)
        medians.push_back({median(samples[static_cast<size_t>(i)]), page_table[i].page});
    std::sort(medians.begin(), medians.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<double> all;
    for (const auto& m : medians) all.push_back(m.first);
    const double floor_ms = median(floor_samples);
    state.counters["median_page_ms"] = median(all);
    state.counters["slowest_page_ms"] = medians.front().first;
    state.counters["floor_ms"] = floor_ms;
    state.counters["median_x"] = floor_ms > 0 ? median(all) / floor_ms : 0;
    state.counters["slowest_x"] = floor_ms > 0 ? medians.front().first / floor_ms : 0;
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

// Fonts read from their folder, the mode set, the frame and the first page drawn.
void start_up_to_first_page(benchmark::State& state) {
    pc::set_quit_handler(out_of_keys);
    const PageRow* first = find_page_row(FIRST_PAGE);
    for (auto _ : state) {
        pc::unregister_fonts();
        register_course_fonts();
        start_mode(modes[0]);
        draw_page(*first);
    }
}
BENCHMARK(start_up_to_first_page)->Unit(benchmark::kMillisecond);

// All 112 pages in each of the four modes, against a memset of the frame
// for every page shown: the target is at most 15 ms in all.
void course_walk_all_modes(benchmark::State& state) {
    pc::set_quit_handler(out_of_keys);
    register_course_fonts();
    std::vector<double> walk_ms, floor_ms;
    FrameFloor floor;
    for (auto _ : state) {
        double walk = 0, floors = 0;
        for (const ModeCase& mode : modes) {
            const auto begin = Clock::now();
            walk_course(mode);
            walk += ms_since(begin);
            state.PauseTiming();
            for (int i = 0; i < page_count; ++i) floors += floor.time_ms();
            state.ResumeTiming();
        }
        walk_ms.push_back(walk);
        floor_ms.push_back(floors);
    }
    state.counters["walk_ms"] = median(walk_ms);
    state.counters["floor_ms"] = median(floor_ms);
    state.counters["walk_x"] = median(floor_ms) > 0 ? median(walk_ms) / median(floor_ms) : 0;
    state.counters["peak_rss_MB"] = peak_rss_mb();
    state.SetItemsProcessed(state.iterations() * page_count * 4);
}
BENCHMARK(course_walk_all_modes)->Unit(benchmark::kMillisecond);

// The snapshot of page 140 on VGA as --snapshot writes it, against writing
// the frame's bytes raw into a file of the same folder: the target is at most
// 1 ms.
void snapshot_png_vga(benchmark::State& state) {
    pc::set_quit_handler(out_of_keys);
    register_course_fonts();
    start_mode(modes[0]);
    draw_page(*find_page_row(140));
    const pc::Frame frame = pc::compose_frame(true);
    const std::string folder = std::filesystem::temp_directory_path() / ("acm-bench-png-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string png = folder + "/0001.png", raw = folder + "/0001.raw";
    std::vector<double> png_ms, raw_ms;
    for (auto _ : state) {
        auto begin = Clock::now();
        if (!pc::write_indexed_png(png, frame.pixels, frame.width, frame.height, frame.palette, frame.colours)) {
            state.SkipWithError("the snapshot was not written");
            break;
        }
        png_ms.push_back(ms_since(begin));
        begin = Clock::now();
        std::FILE* file = std::fopen(raw.c_str(), "wb");
        if (file) {
            std::fwrite(frame.pixels, 1, static_cast<size_t>(frame.width) * frame.height, file);
            std::fclose(file);
        }
        raw_ms.push_back(ms_since(begin));
    }
    state.counters["png_ms"] = median(png_ms);
    state.counters["floor_ms"] = median(raw_ms);
    state.counters["png_x"] = median(raw_ms) > 0 ? median(png_ms) / median(raw_ms) : 0;
    state.counters["png_KB"] = static_cast<double>(std::filesystem::file_size(png)) / 1024.0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(snapshot_png_vga)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
