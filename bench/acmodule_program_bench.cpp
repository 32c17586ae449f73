// The built acmodule program as the course shell starts it, headless:
// start-up to the first page, and a walk through every page of the course
// with its CPU time and peak resident memory (the child's own figures),
// and the memory of the largest key script.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "lessons/page_table.h"
#include "platform/options.h"
#include "quiz/quiz_catalogue.h"
#include "runner/current_page.h"
#include "runner/page_loop.h"

namespace {

struct Child {
    bool ok = false;
    double wall_ms = 0;
    double cpu_ms = 0;
    double peak_rss_mb = 0;
};

// A folder holding the course shell's memory with `start` in its first word.
std::string course_folder(int16_t start) {
    char pattern[] = "/tmp/acm-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) return "";
    const std::string folder = made;
    std::ofstream cell(folder + "/PROGRESS.CEL", std::ios::binary);
    const char word[2] = {static_cast<char>(start & 0xFF), static_cast<char>((start >> 8) & 0xFF)};
    cell.write(word, 2);
    return folder;
}

// Runs argv[0] in `folder`, its output thrown away.
Child run_child(std::vector<std::string> args, const std::string& folder) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    Child child;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return child;
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        if (chdir(folder.c_str()) != 0) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return child;
    child.wall_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    child.cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    child.peak_rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;   // kilobytes on Linux
    return child;
}

// Runs acmodule in `folder` with the options; the launch argument names
// offset 0 of segment 0.
Child run_acmodule(const std::string& folder, const std::vector<std::string>& options) {
    std::vector<std::string> args = {pc::executable_folder() + "/acmodule", "--headless"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(std::string(ACMODULE_LAUNCH_TAG) + "000000");
    return run_child(args, folder);
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// F10 on every lesson page, and at each quiz the answer that leads to a page
// not yet seen (F10 alone, the empty answer, is always wrong): every page of
// the table is shown once at least, and the walk ends with the course
// completed.
std::string covering_walk(int& shown) {
    std::set<int16_t> seen;
    std::string keys;
    shown = 0;
    for (int16_t page = FIRST_PAGE; page != PAGE_COMPLETED; ++shown) {
        const PageRow* row = find_page_row(page);
        if (!row) return "";
        seen.insert(page);
        if (row->kind != PageKind::quiz) {
            keys += "<F10>";
            page = row->next;
        } else if (!seen.count(row->next_if_wrong)) {
            keys += "<F10>";
            page = row->next_if_wrong;
        } else {
            const QuizRecord* quiz = find_quiz(page);
            for (int bit = 0; bit < 5; ++bit)
                if (quiz->expected_mask & (1 << bit)) keys += "<F" + std::to_string(bit + 1) + ">";
            keys += "<F10>";
            page = row->next;
        }
    }
    return seen.size() == page_table.size() ? keys : "";
}

// From the launch to the first page on the screen (and out again at the
// end of its input).  Wall time per start, and the child's own CPU time.
void start_up_to_first_page(benchmark::State& state, const char* adapter) {
    const std::string folder = course_folder(FIRST_PAGE);
    double cpu_ms = 0;
    for (auto _ : state) {
        const Child child = run_acmodule(folder, {std::string("--adapter=") + adapter});
        if (!child.ok) {
            state.SkipWithError("acmodule did not end cleanly");
            break;
        }
        cpu_ms += child.cpu_ms;
    }
    state.counters["child_cpu_ms"] = cpu_ms / std::max<double>(1, static_cast<double>(state.iterations()));
    std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(start_up_to_first_page, vga, "vga")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(start_up_to_first_page, hercules, "hercules")->Unit(benchmark::kMillisecond)->UseRealTime();

// Start-up against its floor: exec to the first page and out again, beside
// bare_frame, a C program that only writes a frame.  Each iteration starts
// both, so the machine's noise falls on both alike; the figure is the ratio
// of their medians.
void start_up_against_floor(benchmark::State& state) {
    const std::string folder = course_folder(FIRST_PAGE);
    const std::string floor_program = pc::executable_folder() + "/bare_frame";
    std::vector<double> floor_ms, program_ms;
    for (auto _ : state) {
        const Child floor = run_child({floor_program}, folder);
        const Child program = run_acmodule(folder, {"--adapter=vga"});
        if (!floor.ok || !program.ok) {
            state.SkipWithError("bare_frame or acmodule did not end cleanly");
            break;
        }
        floor_ms.push_back(floor.wall_ms);
        program_ms.push_back(program.wall_ms);
        state.SetIterationTime(program.wall_ms / 1e3);
    }
    state.counters["floor_ms"] = median(floor_ms);
    state.counters["program_ms"] = median(program_ms);
    state.counters["ratio"] = median(floor_ms) > 0 ? median(program_ms) / median(floor_ms) : 0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(start_up_against_floor)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// Every page of the course in one run, as a student who answers each quiz
// wrong once and then right.
void walk_every_page(benchmark::State& state, const char* adapter) {
    int shown = 0;
    const std::string keys = covering_walk(shown);
    if (keys.empty()) {
        state.SkipWithError("the page table has a page the walk cannot reach");
        return;
    }
    const std::string folder = course_folder(FIRST_PAGE);
    std::ofstream(folder + "/keys.txt") << keys;
    double cpu_ms = 0, peak_mb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream cell(folder + "/PROGRESS.CEL", std::ios::binary);
        cell.write("\x0a\x00", 2);
        cell.close();
        state.ResumeTiming();
        const Child child =
            run_acmodule(folder, {std::string("--adapter=") + adapter, "--keys=@keys.txt"});
        if (!child.ok) {
            state.SkipWithError("acmodule did not end cleanly");
            break;
        }
        cpu_ms += child.cpu_ms;
        peak_mb = std::max(peak_mb, child.peak_rss_mb);
    }
    state.counters["pages_shown"] = shown;
    state.counters["child_cpu_ms"] = cpu_ms / std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["peak_rss_MB"] = peak_mb;
    std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(walk_every_page, vga, "vga")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(walk_every_page, ega, "ega")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(walk_every_page, cga, "cga")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(walk_every_page, hercules, "hercules")->Unit(benchmark::kMillisecond)->UseRealTime();

// The memory a key script of the largest size takes: 4 MB of keys (an ESC,
// then letters that are never read), against the same run with the ESC
// alone.  The figure is what the script adds to the peak, in times its size.
void key_script_memory(benchmark::State& state) {
    constexpr size_t SCRIPT_BYTES = 4 << 20;
    const std::string folder = course_folder(10);
    std::ofstream(folder + "/big.txt") << "<ESC>" << std::string(SCRIPT_BYTES - 5, 'x');
    double floor_mb = 0, peak_mb = 0;
    for (auto _ : state) {
        const Child floor = run_acmodule(folder, {"--keys=<ESC>"});
        const Child big = run_acmodule(folder, {"--keys=@big.txt"});
        if (!floor.ok || !big.ok) {
            state.SkipWithError("acmodule did not end cleanly");
            break;
        }
        floor_mb = std::max(floor_mb, floor.peak_rss_mb);
        peak_mb = std::max(peak_mb, big.peak_rss_mb);
    }
    state.counters["script_MB"] = SCRIPT_BYTES / 1048576.0;
    state.counters["floor_rss_MB"] = floor_mb;
    state.counters["peak_rss_MB"] = peak_mb;
    state.counters["times_its_size"] = (peak_mb - floor_mb) / (SCRIPT_BYTES / 1048576.0);
    std::filesystem::remove_all(folder);
}
BENCHMARK(key_script_memory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
