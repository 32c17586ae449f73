// The window under a virtual X server of the test's own: the programs run
// with a real window, take their scripted keys and then the live keyboard,
// show every mode as a crisp 4:3 picture with a blinking text cursor, sound
// through the sound device (a file here), and end through their quit path on
// a signal.  Screenshots need xwininfo and ImageMagick's import, live keys
// and resizing need xdotool; tests without them are skipped.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iomanip>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"
#include "platform/snapshot.h"
#include "platform/snapshot_test_support.h"
#include "virtual_display.h"

namespace {

constexpr uint16_t CELL_OFFSET = 0x0120;
constexpr uint16_t CELL_SEGMENT = 0x0040;
constexpr uint32_t CELL_ADDRESS = CELL_SEGMENT * 16u + CELL_OFFSET;
constexpr int16_t START_PAGE = 10;
constexpr int SOUND_RATE = 44100;   // what the window asks the sound device for

// The colours a monitor shows for the frame's indices.
struct Palette {
    uint32_t rgb[16];
    int count;
};
constexpr Palette sixteen_colours = {{0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF},
                                     16};
constexpr Palette two_colours = {{0x000000, 0xFFFFFF}, 2};   // white phosphor

bool have_command(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Output of a shell command run with DISPLAY set.
std::string command_output(const std::string& display, const std::string& command) {
    return ::command_output("DISPLAY=" + display + " " + command + " 2>/dev/null");
}

bool eventually(const std::function<bool()>& condition, int seconds = 20) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

// Waits for a child; its exit status, or -1 when it was killed or is still running.
int wait_child(pid_t pid, int seconds) {
    int status = 0;
    bool ended = eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; }, seconds);
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// A program in its own folder, with a window on `display`, scripted keys
// and a sound file in place of the sound device.
class WindowedRun {
public:
    WindowedRun(const std::string& display, const std::string& dir, const std::string& program,
                const std::vector<std::string>& options, const std::string& keys,
                const std::vector<EnvChange>& more_env = {})
        : dir_(dir), program_(program) {
        std::vector<std::string> args = {program_path(program), "--trace=" + dir_ + "/trace.txt",
                                          "--snapshot=" + dir_, "--keys=" + keys};
        args.insert(args.end(), options.begin(), options.end());
        // The X, GL and D-Bus libraries keep allocations of their own to
        // the end; leaks of our code are looked for in the headless runs.
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        const std::string asan =
            (sanitizer && *sanitizer ? std::string(sanitizer) + ":" : std::string()) + "detect_leaks=0";
        const std::string sound_file = dir_ + "/sound.raw";
        // An empty display: none at all, as on a machine without a desktop.
        std::vector<EnvChange> env = {{"DISPLAY", display.empty() ? nullptr : display.c_str()}};
        if (display.empty()) env.push_back({"WAYLAND_DISPLAY", nullptr});
        env.insert(env.end(), {{"SDL_VIDEODRIVER", nullptr},
                               {"SDL_AUDIODRIVER", "disk"},
                               {"SDL_DISKAUDIOFILE", sound_file.c_str()},
                               // Nothing reaches the desktop session of whoever runs the tests.
                               {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                               {"ASAN_OPTIONS", asan.c_str()}});
        env.insert(env.end(), more_env.begin(), more_env.end());
        pid_ = spawn_program(args, dir_, env, dir_ + "/stdout.txt", dir_ + "/stderr.txt");
    }
    ~WindowedRun() {
        if (pid_ > 0) wait_child(pid_, 0);
    }
    WindowedRun(const WindowedRun&) = delete;
    WindowedRun& operator=(const WindowedRun&) = delete;

    RunResult result() const {
        RunResult run;
        std::istringstream lines(read_file(dir_ + "/trace.txt"));
        for (std::string line; std::getline(lines, line);) run.trace.push_back(line);
        run.err = read_file(dir_ + "/stderr.txt");
        run.status = status_;
        return run;
    }
    size_t count(const std::string& word) const { return trace_events(result(), word).size(); }
    // Waits until the program has drawn its screen for the next key and waits for it.
    bool waiting_after(size_t snapshots) const {
        return eventually([&] { return count("snapshot") >= snapshots; });
    }
    bool running() {
        int status = 0;
        return pid_ > 0 && waitpid(pid_, &status, WNOHANG) == 0;
    }
    int end(int signal_number) {
        kill(pid_, signal_number);
        return finish();
    }
    int finish() {
        status_ = wait_child(pid_, 20);
        pid_ = -1;
        return status_;
    }
    std::string snapshot(size_t number) const {
        char name[16];
        std::snprintf(name, sizeof name, "/%04zu.png", number);
        return dir_ + name;
    }
    const std::string& dir() const { return dir_; }
    const std::string& program() const { return program_; }

private:
    std::string dir_;
    std::string program_;
    pid_t pid_ = -1;
    int status_ = -1;
};

// What the program sent to the sound device, mono floats at SOUND_RATE.
std::vector<float> recorded_sound(const WindowedRun& run) {
    std::string data = read_file(run.dir() + "/sound.raw");
    std::vector<float> samples(data.size() / sizeof(float));
    std::memcpy(samples.data(), data.data(), samples.size() * sizeof(float));
    return samples;
}

// The stretch from the first to the last sample that is not silent.
struct Sounded {
    size_t first = 0, count = 0;
    int sign_changes = 0;
    float peak = 0;
    double seconds() const { return static_cast<double>(count) / SOUND_RATE; }
    double hz() const { return seconds() > 0 ? (sign_changes + 1) / 2.0 / seconds() : 0; }
};

Sounded sounded(const std::vector<float>& samples) {
    Sounded sound;
    size_t last = 0;
    bool any = false;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] == 0) continue;
        if (!any) sound.first = i;
        any = true;
        last = i;
    }
    if (!any) return sound;
    sound.count = last - sound.first + 1;
    for (size_t i = sound.first; i <= last; ++i) {
        sound.peak = std::max(sound.peak, std::fabs(samples[i]));
        if (i > sound.first && (samples[i] < 0) != (samples[i - 1] < 0)) ++sound.sign_changes;
    }
    return sound;
}

// acmodule as the course shell starts it, on START_PAGE.
WindowedRun start_acmodule(const std::string& display, std::vector<std::string> options, const std::string& keys,
                           const std::vector<EnvChange>& more_env = {}) {
    std::string dir = make_temp_dir("window");
    write_cell_file(dir, CELL_ADDRESS, START_PAGE);
    options.push_back(launch_argument(CELL_OFFSET, CELL_SEGMENT));
    return WindowedRun(display, dir, "acmodule", options, keys, more_env);
}

// The window named `title`: its place on the screen and its size.
bool window_geometry(const std::string& display, const std::string& title, Rect& rect) {
    std::istringstream info(command_output(display, "xwininfo -name " + title));
    bool x = false, y = false, w = false, h = false;
    for (std::string line; std::getline(info, line);) {
        int value = 0;
        if (std::sscanf(line.c_str(), " Absolute upper-left X: %d", &value) == 1) x = true, rect.x = value;
        if (std::sscanf(line.c_str(), " Absolute upper-left Y: %d", &value) == 1) y = true, rect.y = value;
        if (std::sscanf(line.c_str(), " Width: %d", &value) == 1) w = true, rect.w = value;
        if (std::sscanf(line.c_str(), " Height: %d", &value) == 1) h = true, rect.h = value;
    }
    return x && y && w && h;
}

struct Screen {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;   // 0xRRGGBB
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The whole virtual screen, through ImageMagick's import as a binary PPM.
bool take_screenshot(const std::string& display, const std::string& path, Screen& screen) {
    command_output(display, "import -window root -depth 8 ppm:" + path);
    std::string data = read_file(path);
    std::remove(path.c_str());
    std::istringstream head(data);
    std::string magic;
    int maxval = 0;
    head >> magic >> screen.width >> screen.height >> maxval;
    if (magic != "P6" || screen.width <= 0 || screen.height <= 0 || maxval <= 0 || maxval > 65535) return false;
    size_t start = static_cast<size_t>(head.tellg()) + 1;
    size_t sample = maxval > 255 ? 2 : 1;
    size_t count = static_cast<size_t>(screen.width) * screen.height;
    if (data.size() < start + count * 3 * sample) return false;
    screen.pixels.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(data.data()) + start + i * 3 * sample;
        screen.pixels[i] = (uint32_t{p[0]} << 16) | (uint32_t{p[sample]} << 8) | p[2 * sample];
    }
    return true;
}

// How the window on the screen differs from the frame it should show:
// black outside `picture`, and inside it every screen pixel the colour of one
// of the frame pixels its area covers when stretched to `picture`.
struct Comparison {
    std::string first;       // the first pixel that differs, "" when none does
    Rect box;                // around every pixel that differs
    bool one_colour = true;  // the whole picture in one colour: nothing drawn
    std::string problem() const {
        return !first.empty() ? first : one_colour ? "the picture is a single colour" : "";
    }
};

Comparison compare_window(const Screen& screen, const Rect& window, const Rect& picture,
                          const std::vector<uint8_t>& frame, int frame_width, int frame_height,
                          const Palette& palette) {
    Comparison result;
    int right = -1, bottom = -1;
    bool seen = false;
    uint32_t some_colour = 0;
    for (int y = 0; y < window.h; ++y) {
        for (int x = 0; x < window.w; ++x) {
            int sx = window.x + x, sy = window.y + y;
            if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
            uint32_t shown = screen.at(sx, sy);
            int px = x - picture.x, py = y - picture.y;
            bool inside = px >= 0 && py >= 0 && px < picture.w && py < picture.h;
            bool match = !inside && shown == 0;
            if (inside) {
                int fx0 = px * frame_width / picture.w, fx1 = ((px + 1) * frame_width - 1) / picture.w;
                int fy0 = py * frame_height / picture.h, fy1 = ((py + 1) * frame_height - 1) / picture.h;
                for (int fy = fy0; fy <= fy1 && !match; ++fy) {
                    for (int fx = fx0; fx <= fx1 && !match; ++fx) {
                        uint8_t index = frame[static_cast<size_t>(fy) * frame_width + fx];
                        match = index < palette.count && palette.rgb[index] == shown;
                    }
                }
                if (seen && shown != some_colour) result.one_colour = false;
                seen = true;
                some_colour = shown;
            }
            if (match) continue;
            if (result.first.empty()) {
                std::ostringstream where;
                where << "window pixel (" << x << ", " << y << ") shows " << std::hex << std::setw(6)
                      << std::setfill('0') << shown
                      << (inside ? ", no frame pixel near it has that colour" : " outside the picture");
                result.first = where.str();
                result.box = {x, y, 0, 0};
            }
            result.box.x = std::min(result.box.x, x);
            result.box.y = std::min(result.box.y, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    if (!result.first.empty()) {
        result.box.w = right - result.box.x + 1;
        result.box.h = bottom - result.box.y + 1;
    }
    return result;
}

// The window as it is now, compared with a snapshot of the frame.
Comparison look_at_window(const VirtualDisplay& display, const WindowedRun& run, size_t snapshot,
                          const Rect& window_size, const Rect& picture, const Palette& palette) {
    Comparison result;
    std::vector<uint8_t> frame;
    int width = 0, height = 0;
    Rect window;
    Screen screen;
    if (!pc::read_indexed_png(run.snapshot(snapshot), frame, width, height)) result.first = "no snapshot";
    else if (!window_geometry(display.name(), run.program(), window))
        result.first = "no window named " + run.program();
    else if (window.w != window_size.w || window.h != window_size.h)
        result.first = "window of " + std::to_string(window.w) + " x " + std::to_string(window.h);
    else if (!take_screenshot(display.name(), run.dir() + "/screen.ppm", screen)) result.first = "no screenshot";
    else result = compare_window(screen, window, picture, frame, width, height, palette);
    return result;
}

// Waits until the window shows the snapshot, as the first frames may still be on their way.
std::string window_shows(const VirtualDisplay& display, const WindowedRun& run, size_t snapshot,
                         const Rect& window_size, const Rect& picture, const Palette& palette) {
    std::string problem;
    eventually([&] {
        problem = look_at_window(display, run, snapshot, window_size, picture, palette).problem();
        return problem.empty();
    });
    return problem;
}

class WindowSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        if (!have_command("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(display_.start(1600, 1200)) << "Xvfb did not start";
    }
    void need(const char* command) {
        if (!have_command(command)) GTEST_SKIP() << command << " is not installed";
    }
    VirtualDisplay display_;
};

TEST_F(WindowSmoke, ScriptedKeysReachTheWindowedProgramAndEverySignalEndsItThroughItsQuitPath) {
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        WindowedRun run = start_acmodule(display_.name(), {}, "<F10><F10>");
        ASSERT_TRUE(run.waiting_after(3)) << run.result().err;
        ASSERT_TRUE(run.running()) << "the program did not keep the live keyboard after its script";
        EXPECT_EQ(run.end(signal_number), 0);
        RunResult result = run.result();
        EXPECT_EQ(result.err.find("no window"), std::string::npos) << result.err;
        // The window opened in the graphics mode, and the quit path gave the text mode back.
        std::vector<std::string> modes = trace_events(result, "mode");
        ASSERT_FALSE(modes.empty());
        EXPECT_EQ(modes.front(), "mode 18 640 480");
        EXPECT_EQ(modes.back(), "mode 3 640 400");
        EXPECT_EQ(trace_events(result, "key"), std::vector<std::string>({"key F10", "key F10"}));
        std::vector<int> pages = traced_pages(result);
        ASSERT_EQ(pages.size(), 3u);
        EXPECT_EQ(pages[0], START_PAGE);
        std::vector<std::string> writes = trace_events(result, "cell write");
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0], "cell write " + std::to_string(pages[2]));
        EXPECT_EQ(read_cell(run.dir(), CELL_ADDRESS), pages[2]);
    }
}

TEST(WindowWithoutDisplay, TheProgramRunsAsOnAPcWithoutGraphics) {
    WindowedRun run = start_acmodule("", {}, "<F10>");
    EXPECT_EQ(run.finish(), 1);
    EXPECT_NE(run.result().err.find("no window can be opened"), std::string::npos) << run.result().err;
    EXPECT_EQ(read_file(run.dir() + "/stdout.txt"), "Graphics not available\n");
}

struct PictureCase {
    const char* adapter;
    const char* scale;     // "" lets the window choose: twice 640 x 480 fits 1600 x 1200
    Rect window;
    const Palette& palette;
};

TEST_F(WindowSmoke, EveryModeFillsTheWindowAsACrispFourByThreePicture) {
    need("xwininfo");
    need("import");
    const PictureCase cases[] = {
        {"vga", "--scale=1", {0, 0, 640, 480}, sixteen_colours},   // 640 x 480: square pixels
        {"cga", "--scale=1", {0, 0, 640, 480}, two_colours},       // 640 x 200: each row 2.4 rows high
        {"hercules", "--scale=1", {0, 0, 640, 480}, two_colours},  // 720 x 348: narrowed and stretched
        {"ega", "", {0, 0, 1280, 960}, sixteen_colours},           // 640 x 350 at twice the size
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.adapter);
        std::vector<std::string> options = {std::string("--adapter=") + c.adapter};
        if (*c.scale) options.push_back(c.scale);
        WindowedRun run = start_acmodule(display_.name(), options, "<F10>");
        ASSERT_TRUE(run.waiting_after(2)) << run.result().err;
        EXPECT_EQ(window_shows(display_, run, 2, c.window, c.window, c.palette), "");
        EXPECT_EQ(run.end(SIGTERM), 0);
    }
}

struct LiveKey {
    const char* typed;    // as xdotool names the key
    const char* traced;   // the key the program reads, as its trace names it
};

TEST_F(WindowSmoke, LiveKeysFollowTheScriptAsThePcKeyboardDeliversThem) {
    need("xdotool");
    // The navigation wait of a lesson page reads and ignores all of these.
    const LiveKey keys[] = {
        {"F1", "F1"},         {"F2", "F2"},          {"F3", "F3"},         {"F4", "F4"},
        {"F5", "F5"},         {"F6", "F6"},          {"F7", "F7"},         {"F8", "F8"},
        {"F11", "F11"},       {"F12", "F12"},        {"Up", "UP"},         {"Down", "DOWN"},
        {"Left", "LEFT"},     {"Right", "RIGHT"},    {"Home", "HOME"},     {"End", "END"},
        {"Prior", "PGUP"},    {"Next", "PGDN"},      {"Insert", "INS"},    {"Delete", "DEL"},
        {"Return", "ENTER"},  {"KP_Enter", "ENTER"}, {"BackSpace", "BKSP"}, {"Tab", "TAB"},
        {"space", "' '"},     {"x", "'x'"},          {"shift+x", "'X'"},   {"7", "'7'"},
        {"KP_Up", "UP"},      {"KP_Delete", "DEL"},  {"KP_Insert", "INS"}, {"KP_Next", "PGDN"},
    };
    WindowedRun run = start_acmodule(display_.name(), {"--scale=1"}, "<F10>");
    ASSERT_TRUE(run.waiting_after(2)) << run.result().err;
    std::string window = command_output(display_.name(), "xdotool search --name '^acmodule$'");
    ASSERT_FALSE(window.empty());
    command_output(display_.name(), "xdotool windowfocus " + window.substr(0, window.find('\n')));
    std::vector<std::string> expected = {"key F10"};
    // A character no PC key types is dropped.
    command_output(display_.name(), "xdotool type \u00e9");
    std::string typing = "xdotool key --delay 20";
    for (const LiveKey& key : keys) {
        typing += std::string(" ") + key.typed;
        expected.push_back(std::string("key ") + key.traced);
    }
    command_output(display_.name(), typing + " Escape");
    expected.push_back("key ESC");
    EXPECT_EQ(run.finish(), 0);
    RunResult result = run.result();
    EXPECT_EQ(trace_events(result, "key"), expected);
    std::vector<std::string> writes = trace_events(result, "cell write");
    ASSERT_EQ(writes.size(), 1u);
    std::vector<int> pages = traced_pages(result);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(writes[0], "cell write " + std::to_string(pages.back()));
}

struct ResizeCase {
    int width, height;
    Rect picture;   // inside the window
};

TEST_F(WindowSmoke, AResizedWindowKeepsThePictureFourByThreeWithBlackBars) {
    need("xdotool");
    need("xwininfo");
    need("import");
    const ResizeCase cases[] = {
        {1000, 500, {167, 0, 666, 500}},   // wide: bars left and right
        {600, 700, {0, 125, 600, 450}},    // tall: bars above and below
        {800, 600, {0, 0, 800, 600}},      // 4:3 again: no bars
    };
    WindowedRun run = start_acmodule(display_.name(), {"--adapter=cga", "--scale=1"}, "<F10>");
    ASSERT_TRUE(run.waiting_after(2)) << run.result().err;
    std::string window = command_output(display_.name(), "xdotool search --name '^acmodule$'");
    ASSERT_FALSE(window.empty());
    window = window.substr(0, window.find('\n'));
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        command_output(display_.name(), "xdotool windowsize " + window + " " + std::to_string(c.width) + " " +
                                            std::to_string(c.height));
        EXPECT_EQ(window_shows(display_, run, 2, {0, 0, c.width, c.height}, c.picture, two_colours), "");
    }
    EXPECT_EQ(run.end(SIGTERM), 0);
}

// The class the course's menu entry names in StartupWMClass, and the
// entry's icon, so that the taskbar groups the window with its launcher.
TEST_F(WindowSmoke, TheWindowHasItsProgramsClassAndIcon) {
    need("xdotool");
    need("xprop");
    WindowedRun run = start_acmodule(display_.name(), {"--scale=1"}, "<F10>");
    ASSERT_TRUE(run.waiting_after(2)) << run.result().err;
    std::string window = command_output(display_.name(), "xdotool search --name '^acmodule$'");
    ASSERT_FALSE(window.empty());
    window = window.substr(0, window.find('\n'));
    EXPECT_EQ(command_output(display_.name(), "xprop -id " + window + " WM_CLASS"),
              "WM_CLASS(STRING) = \"acmodule\", \"acmodule\"\n");
    EXPECT_NE(command_output(display_.name(), "xprop -id " + window + " _NET_WM_ICON").find("Icon (48 x 48)"),
              std::string::npos);
    EXPECT_EQ(run.end(SIGTERM), 0);
}

TEST_F(WindowSmoke, ABeepSoundsAsASquareWaveOfItsPitchAndLength) {
    // Entry 1, then a frequency below 0: the entry beeps and asks again.
    WindowedRun run(display_.name(), make_temp_dir("window"), "tonweave", {}, "1\n-1\n");
    ASSERT_TRUE(run.waiting_after(6)) << run.result().err;
    EXPECT_EQ(run.end(SIGTERM), 0);
    EXPECT_EQ(trace_events(run.result(), "beep"), std::vector<std::string>({"beep 1000 250"}));
    std::vector<float> samples = recorded_sound(run);
    Sounded beep = sounded(samples);
    EXPECT_NEAR(beep.seconds(), 0.250, 0.001);
    EXPECT_NEAR(beep.hz(), 1000, 10);
    for (size_t i = beep.first; i < beep.first + beep.count; ++i)
        ASSERT_EQ(std::fabs(samples[i]), beep.peak) << "not a square wave at sample " << i;
}

TEST_F(WindowSmoke, ThePlottedSumSoundsWhileThePlotIsShown) {
    need("xwininfo");
    need("import");
    // Entry 1 at 440 Hz, amplitude 10, phase 0, then plot: 13 keys, and the plot waits.
    WindowedRun run(display_.name(), make_temp_dir("window"), "tonweave", {}, "1\n440\n10\n0\n0\n");
    ASSERT_TRUE(run.waiting_after(14)) << run.result().err;
    EXPECT_EQ(window_shows(display_, run, 14, {0, 0, 1280, 960}, {0, 0, 1280, 960}, sixteen_colours), "");
    ASSERT_TRUE(eventually([&] { return sounded(recorded_sound(run)).seconds() > 0.5; }));
    EXPECT_EQ(run.end(SIGTERM), 0);
    RunResult result = run.result();
    EXPECT_EQ(trace_events(result, "tone"), std::vector<std::string>({"tone 440"}));
    std::vector<std::string> modes = trace_events(result, "mode");
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes.back(), "mode 3 640 400");
    Sounded sum = sounded(recorded_sound(run));
    EXPECT_NEAR(sum.hz(), 440, 440 * 0.01);
    EXPECT_GT(sum.peak, 0.99f);
}

TEST_F(WindowSmoke, TheTextCursorBlinksInItsCell) {
    need("xwininfo");
    need("import");
    WindowedRun run(display_.name(), make_temp_dir("window"), "tonweave", {}, "");
    ASSERT_TRUE(run.waiting_after(1)) << run.result().err;
    // The snapshot holds the cursor shown; hidden, only its own cell differs:
    // 8 x 16 pixels of the 640 x 400 screen are 16 x 38.4 in the 1280 x 960 window.
    const Rect window = {0, 0, 1280, 960};
    bool shown = false, hidden = false;
    std::string problem;
    bool blinked = eventually([&] {
        Comparison now = look_at_window(display_, run, 1, window, window, sixteen_colours);
        if (now.problem().empty()) shown = true;
        else if (!now.one_colour && now.box.w <= 16 && now.box.h <= 39) hidden = true;
        else problem = now.problem();
        return shown && hidden;
    });
    EXPECT_TRUE(blinked) << "shown " << shown << ", hidden " << hidden << "; " << problem;
    EXPECT_EQ(run.end(SIGTERM), 0);
}

// The window presenter's log of presents (ACM_PRESENT_LOG): one line each,
// what caused it ("frame", "cursor" or "window") and the area of the frame
// it took anew.
struct Present {
    std::string cause;
    Rect area;
};

std::vector<Present> presents(const std::string& path) {
    std::vector<Present> all;
    std::istringstream lines(read_file(path));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        Present present;
        fields >> present.cause >> present.area.x >> present.area.y >> present.area.w >> present.area.h;
        all.push_back(present);
    }
    return all;
}

size_t frame_presents(const std::vector<Present>& all) {
    return static_cast<size_t>(std::count_if(all.begin(), all.end(), [](const Present& p) { return p.cause == "frame"; }));
}

struct RendererCase {
    const char* name;
    std::vector<EnvChange> env;
};

// Each renderer the window may get: the default one, and SDL's software
// renderer drawing straight into the window, as on a desktop without GL.
const RendererCase renderer_cases[] = {
    {"default renderer", {}},
    {"software renderer", {{"SDL_RENDER_DRIVER", "software"}, {"SDL_FRAMEBUFFER_ACCELERATION", "0"}}},
};

TEST_F(WindowSmoke, EachPageIsPresentedOnceAndNothingWhileItWaits) {
    for (const RendererCase& renderer : renderer_cases) {
        SCOPED_TRACE(renderer.name);
        const std::string log = make_temp_dir("presents") + "/presents.txt";
        std::vector<EnvChange> env = renderer.env;
        env.push_back({"ACM_PRESENT_LOG", log.c_str()});
        WindowedRun run = start_acmodule(display_.name(), {"--scale=1"}, "<F10><F10><F10>", env);
        ASSERT_TRUE(run.waiting_after(4)) << run.result().err;
        ASSERT_TRUE(eventually([&] { return frame_presents(presents(log)) >= 4; }));
        const size_t on_last_page = presents(log).size();
        std::this_thread::sleep_for(std::chrono::milliseconds(600));   // waiting on page 40
        const std::vector<Present> all = presents(log);
        EXPECT_EQ(frame_presents(all), 4u) << "pages 10, 20, 30 and 40, each once";
        EXPECT_EQ(all.size(), on_last_page) << "presents while the page waits";
        // Beside them only what the desktop asked for when the window appeared.
        EXPECT_LE(all.size() - frame_presents(all), 2u);
        for (const Present& present : all) {
            EXPECT_NE(present.cause, "cursor") << "a graphics mode has no cursor to blink";
            if (present.cause == "frame") {
                EXPECT_EQ(present.area.w * present.area.h, 640 * 480);
            }
        }
        EXPECT_EQ(run.end(SIGTERM), 0);
    }
}

TEST_F(WindowSmoke, TonweaveIdleAtItsPromptRedrawsOnlyTheBlinkingCell) {
    for (const RendererCase& renderer : renderer_cases) {
        SCOPED_TRACE(renderer.name);
        const std::string log = make_temp_dir("presents") + "/presents.txt";
        std::vector<EnvChange> env = renderer.env;
        env.push_back({"ACM_PRESENT_LOG", log.c_str()});
        WindowedRun run(display_.name(), make_temp_dir("window"), "tonweave", {"--scale=3"}, "", env);
        ASSERT_TRUE(run.waiting_after(1)) << run.result().err;
        ASSERT_TRUE(eventually([&] { return frame_presents(presents(log)) >= 1; }));
        const size_t at_prompt = presents(log).size();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));   // about five blinks
        const std::vector<Present> all = presents(log);
        std::vector<Present> idle(all.begin() + static_cast<std::ptrdiff_t>(at_prompt), all.end());
        EXPECT_GE(idle.size(), 3u);
        EXPECT_LE(idle.size(), 8u);
        for (const Present& present : idle) {
            if (present.cause == "window") continue;   // the desktop asking for the picture again
            EXPECT_EQ(present.cause, "cursor");
            EXPECT_EQ(present.area.w, 8);
            EXPECT_EQ(present.area.h, 16);
            EXPECT_EQ(present.area.x % 8, 0);
            EXPECT_EQ(present.area.y % 16, 0);
        }
        EXPECT_EQ(run.end(SIGTERM), 0);
    }
}

// The X server going away (a logout, a dropped session) ends a program as a
// quit signal does, at once and without touching the dead connection again:
// acmodule saves the place and the course shell says where it is kept,
// tonweave writes its table; both say why and end with status 1.
int wait_timed(pid_t pid, int seconds, double& took) {
    const auto start = std::chrono::steady_clock::now();
    const int status = wait_child(pid, seconds);
    took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return status;
}

const char* const DISPLAY_GONE =
    "the window's display has gone away (its X server ended): ending as when the window is closed\n";

TEST_F(WindowSmoke, ALostDisplayEndsAcmoduleUnderTheShellWithItsPlaceSaved) {
    for (const RendererCase& renderer : renderer_cases) {
        SCOPED_TRACE(renderer.name);
        VirtualDisplay display;
        ASSERT_TRUE(display.start(1024, 768));
        const std::string work = make_temp_dir("lostdisplay");
        std::vector<EnvChange> env = {{"DISPLAY", display.name().c_str()},
                                      {"SDL_VIDEODRIVER", nullptr},
                                      {"SDL_AUDIODRIVER", "dummy"},
                                      {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                                      {"ASAN_OPTIONS", "detect_leaks=0"}};
        env.insert(env.end(), renderer.env.begin(), renderer.env.end());
        const pid_t shell = spawn_program({source_path("shell/course-shell"), "--acmodule=" + program_path("acmodule"),
                                           std::string("--tag=") + ACMODULE_LAUNCH_TAG, "--state=" + work + "/student",
                                           "--keys=<F10><F10><F10>", "--trace=" + work + "/trace.txt",
                                           "--snapshot=" + work + "/shots", "--scale=1"},
                                          work, env, work + "/out.txt", work + "/err.txt");
        ASSERT_TRUE(eventually([&] {
            const std::string trace = read_file(work + "/trace.txt");
            return trace.find("snapshot \"" + work + "/shots/0004.png\"") != std::string::npos;
        })) << read_file(work + "/err.txt");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));   // page 40 in the window
        display.stop();
        double took = 0;
        EXPECT_EQ(wait_timed(shell, 20, took), 1);
        EXPECT_LT(took, 2.0) << "seconds from the display's end to the shell's";
        EXPECT_EQ(read_cell(work + "/student", 32 * 16 + 16), 40);
        EXPECT_EQ(read_file(work + "/err.txt"),
                  std::string(DISPLAY_GONE) + "course-shell: acmodule ended with status 1; your place is kept at page 40\n");
        EXPECT_EQ(read_file(work + "/out.txt"), "");
        EXPECT_NE(read_file(work + "/trace.txt").find("cell write 40\n"), std::string::npos);
    }
}

TEST_F(WindowSmoke, ALostDisplayEndsTonweaveAtItsPromptWithItsTableSaved) {
    for (const RendererCase& renderer : renderer_cases) {
        SCOPED_TRACE(renderer.name);
        VirtualDisplay display;
        ASSERT_TRUE(display.start(1024, 768));
        const std::string dir = make_temp_dir("lostdisplay");
        WindowedRun run(display.name(), dir, "tonweave", {"--save-table=" + dir + "/kept.waves", "--scale=1"},
                        "1\n440\n5\n90\n", renderer.env);
        // The prompt again after the entry: the fifth wait for a key.
        ASSERT_TRUE(run.waiting_after(5)) << run.result().err;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));   // the cursor blinking
        display.stop();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(run.finish(), 1);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
        EXPECT_EQ(run.result().err, DISPLAY_GONE);
        EXPECT_TRUE(std::regex_search(read_file(dir + "/kept.waves"), std::regex("\n440 +5 +90\n")))
            << read_file(dir + "/kept.waves");
    }
}

}  // namespace
