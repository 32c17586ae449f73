// The programs in a real window on a virtual X server of the benchmark's
// own (Xvfb): presents per changed frame while acmodule walks its pages, and
// the CPU tonweave takes while it waits at its prompt with the cursor
// blinking, beside acmodule waiting on a graphics page, where nothing is
// ever presented again (the floor of a waiting window).  The window
// presenter's log of presents (ACM_PRESENT_LOG) does the counting.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/options.h"
#include "virtual_display.h"

namespace {

using Env = std::vector<std::pair<std::string, std::string>>;

std::string temp_folder() {
    char pattern[] = "/tmp/acm-window-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
}

pid_t start(const std::vector<std::string>& args, const std::string& folder, const Env& env) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int quiet = open("/dev/null", O_RDWR);
    dup2(quiet, STDIN_FILENO);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    if (chdir(folder.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

// The window's environment: the display, no sound device, the present log,
// and the renderer (empty: SDL's choice).
Env window_env(const VirtualDisplay& display, const std::string& log, bool software) {
    Env env = {{"DISPLAY", display.name()}, {"SDL_AUDIODRIVER", "dummy"}, {"ACM_PRESENT_LOG", log},
               {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}};
    if (software) {
        // SDL's own renderer drawing straight into the window, as on a desktop without GL.
        env.push_back({"SDL_RENDER_DRIVER", "software"});
        env.push_back({"SDL_FRAMEBUFFER_ACCELERATION", "0"});
    }
    return env;
}

std::vector<std::string> log_lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

size_t count_cause(const std::vector<std::string>& lines, const std::string& cause) {
    size_t n = 0;
    for (const std::string& line : lines) n += line.rfind(cause + " ", 0) == 0;
    return n;
}

size_t snapshots(const std::string& folder) {
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) n += entry.path().extension() == ".png";
    return n;
}

bool wait_until(const std::function<bool()>& done, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

double cpu_seconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);   // utime and stime
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string acmodule_folder(int16_t start_page) {
    const std::string folder = temp_folder();
    std::ofstream cell(folder + "/PROGRESS.CEL", std::ios::binary);
    const char word[2] = {static_cast<char>(start_page & 0xFF), static_cast<char>((start_page >> 8) & 0xFF)};
    cell.write(word, 2);
    return folder;
}

std::vector<std::string> acmodule_args(const std::string& keys) {
    return {pc::executable_folder() + "/acmodule", "--scale=1", "--snapshot=shots", "--keys=" + keys,
            std::string(ACMODULE_LAUNCH_TAG) + "000000"};
}

// acmodule shows 40 pages one after another, then waits: every changed frame
// should be presented once (the floor), and nothing while it waits.
void presents_per_changed_frame(benchmark::State& state, bool software) {
    VirtualDisplay display;
    if (!display.start(2048, 1536)) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    std::string keys;
    for (int i = 0; i < 40; ++i) keys += "<F10>";
    for (auto _ : state) {
        const std::string folder = acmodule_folder(10);
        const std::string log = folder + "/presents.txt";
        std::filesystem::create_directory(folder + "/shots");
        const pid_t pid = start(acmodule_args(keys), folder, window_env(display, log, software));
        const bool shown = wait_until([&] { return snapshots(folder + "/shots") >= 41 && count_cause(log_lines(log), "frame") >= 41; });
        const size_t before_wait = log_lines(log).size();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const std::vector<std::string> lines = log_lines(log);
        stop(pid);
        if (!shown) {
            state.SkipWithError("acmodule did not show its pages in the window");
            break;
        }
        const double frames = static_cast<double>(snapshots(folder + "/shots"));
        state.SetIterationTime(1);
        state.counters["changed_frames"] = frames;
        state.counters["presents"] = static_cast<double>(lines.size());
        state.counters["presents_x"] = static_cast<double>(count_cause(lines, "frame")) / frames;
        state.counters["presents_waiting_1s"] = static_cast<double>(lines.size() - before_wait);
        std::filesystem::remove_all(folder);
    }
}
BENCHMARK_CAPTURE(presents_per_changed_frame, default_renderer, false)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(presents_per_changed_frame, software_renderer, true)->Iterations(1)->UseManualTime();

// CPU of a program waiting in its window for `seconds`, after it settled.
double waiting_cpu_percent(const std::vector<std::string>& args, const std::string& folder, const Env& env,
                           const std::string& log, double seconds, size_t& presents) {
    const pid_t pid = start(args, folder, env);
    wait_until([&] { return count_cause(log_lines(log), "frame") >= 1; });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const size_t settled = log_lines(log).size();
    const double before = cpu_seconds(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double after = cpu_seconds(pid);
    presents = log_lines(log).size() - settled;
    stop(pid);
    return (after - before) / seconds * 100;
}

// tonweave at its prompt at scale 3, the cursor blinking, against acmodule
// waiting on page 10 in the same window size: the target is under 2% of a
// core with the software renderer.
void tonweave_waiting_at_its_prompt(benchmark::State& state, bool software) {
    VirtualDisplay display;
    if (!display.start(2048, 1536)) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    constexpr double seconds = 5;
    for (auto _ : state) {
        const std::string folder = acmodule_folder(10);
        const std::string tonweave_log = folder + "/tonweave.txt", acmodule_log = folder + "/acmodule.txt";
        std::filesystem::create_directory(folder + "/shots");
        size_t blinks = 0, floor_presents = 0;
        const double tonweave = waiting_cpu_percent({pc::executable_folder() + "/tonweave", "--scale=3", "--mute"},
                                                    folder, window_env(display, tonweave_log, software),
                                                    tonweave_log, seconds, blinks);
        std::vector<std::string> args = acmodule_args("");
        args[1] = "--scale=3";
        const double floor = waiting_cpu_percent(args, folder, window_env(display, acmodule_log, software),
                                                 acmodule_log, seconds, floor_presents);
        state.SetIterationTime(seconds);
        state.counters["cpu_pct"] = tonweave;
        state.counters["floor_cpu_pct"] = floor;
        state.counters["blink_presents_per_s"] = static_cast<double>(blinks) / seconds;
        state.counters["floor_presents"] = static_cast<double>(floor_presents);
        std::filesystem::remove_all(folder);
    }
}
BENCHMARK_CAPTURE(tonweave_waiting_at_its_prompt, software_renderer, true)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(tonweave_waiting_at_its_prompt, default_renderer, false)->Iterations(1)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
