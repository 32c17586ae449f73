// acmodule's launch and end as the course shell sees them: messages, exit
// statuses, the progress cell and the video mode, for good and bad launches
// and every way the run can end.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"
#include "platform/snapshot.h"
#include "platform/snapshot_test_support.h"

namespace {

// Runs the acmodule program as a child process and checks what its caller can observe: exit
// status, output streams, the two-byte cell in PROGRESS.CEL, the trace lines and a picture of the
// first screen. Each case prepares a fresh temporary folder, starts the program there, compares
// the results and removes the folder. Headless runs go through launch or run_program and are over
// when these return. Windowed runs go through start_windowed and stay alive, so those tests poll
// the trace file before they send a signal and collect the child.
constexpr uint16_t OFFSET = 42;
constexpr uint16_t SEGMENT = 913;
// Real-mode addressing: 913 * 16 + 42 = 14650, so the cell takes bytes 14650 and 14651 of
// PROGRESS.CEL.
constexpr uint32_t ADDRESS = SEGMENT * 16u + OFFSET;
// The trace line for the mode a run must leave behind. The tests expect it last in the trace, also
// when a launch is refused after graphics had started.
const std::string RESTORED_MODE = "mode 3 640 400";

// What one headless run leaves for comparison. The folder is not removed with the object: the test
// that called launch deletes `dir` when its checks are done.
struct Launch {
    RunResult run;
    std::string dir;
    std::string memory_before;
    std::string memory_after;
};

// A run in a fresh folder whose PROGRESS.CEL holds `start` (no file when
// memory_size is 0).
Launch launch(const std::vector<std::string>& args, int16_t start, const std::string& keys,
              uint32_t memory_size = 0x10000) {
    Launch result;
    result.dir = make_temp_dir("runner");
    if (memory_size) write_cell_file(result.dir, ADDRESS, start, memory_size);
    // Read after the cell is written and before the program starts, so any difference from
    // `memory_after` is the program's own doing.
    result.memory_before = read_file(result.dir + "/PROGRESS.CEL");
    result.run = run_program("acmodule", args, result.dir, keys);
    result.memory_after = read_file(result.dir + "/PROGRESS.CEL");
    return result;
}

std::string standard_argument() { return launch_argument(OFFSET, SEGMENT); }

// The memory as it should be after the cell received `value`.
std::string memory_with(const std::string& before, int16_t value) {
    // Works on a copy of the whole file, so comparing it with the file after a run also shows that
    // no other byte changed. `before` must hold at least ADDRESS + 2 bytes, or the indexing runs
    // past its end.
    std::string memory = before;
    // Low byte first. 760 is 0x02F8, so 0xF8 goes to byte 14650 and 0x02 to byte 14651. The cast
    // to uint16_t keeps a negative value's sign bits out of the shift.
    memory[ADDRESS] = static_cast<char>(static_cast<uint16_t>(value) & 0xFF);
    memory[ADDRESS + 1] = static_cast<char>(static_cast<uint16_t>(value) >> 8);
    return memory;
}

TEST(AcmoduleLaunch, BadLaunchesEndWithTheirMessageAndLeaveTheCell) {
    // `memory_size` is the length of PROGRESS.CEL, with 0 for no file. `mode_was_set` tells
    // whether the launch got as far as switching to graphics before it was refused.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        uint32_t memory_size;
        const char* out;
        const char* err;
        bool mode_was_set;
    };
    const std::string tag = ACMODULE_LAUNCH_TAG;
    // The table also pins the order of the checks. With no launch argument and no adapter the
    // graphics message wins, so the adapter is tried before the argument is looked at. The file of
    // ADDRESS + 1 = 14651 bytes ends between the cell's two bytes, and half a cell must count as
    // none.
    const Case cases[] = {
        {"no launch argument", {}, 0x10000, "", "permission denied...", true},
        {"seven characters", {tag + "0004"}, 0x10000, "", "permission denied", true},
        {"six segment digits", {standard_argument() + "000"}, 0x10000, "", "permission denied", true},
        {"another tag", {"ZZ9" + standard_argument().substr(3)}, 0x10000, "", "permission denied", true},
        {"no progress cell file", {standard_argument()}, 0, "", "progress cell not available\n", true},
        {"cell past the memory's end", {standard_argument()}, ADDRESS + 1, "", "progress cell not available\n", true},
        {"no graphics adapter", {"--adapter=none", standard_argument()}, 0x10000, "Graphics not available\n", "", false},
        {"graphics before the argument", {"--adapter=none"}, 0x10000, "Graphics not available\n", "", false},
        {"an adapter without a mode", {"--adapter=other", standard_argument()}, 0x10000, "Graphics not available\n", "",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The script holds keys that a good launch would act on. The empty "key" and page traces
        // below then show that a refused launch stops before it reads any of them.
        Launch l = launch(c.args, 130, "<F10><ESC>", c.memory_size);
        EXPECT_EQ(l.run.status, 1);
        EXPECT_EQ(l.run.out, c.out);
        EXPECT_EQ(l.run.err, c.err);
        EXPECT_EQ(l.memory_after, l.memory_before);
        EXPECT_EQ(std::filesystem::exists(l.dir + "/PROGRESS.CEL"), c.memory_size != 0) << "never created";
        EXPECT_TRUE(traced_pages(l.run).empty());
        EXPECT_TRUE(trace_events(l.run, "key").empty());
        std::vector<std::string> modes = trace_events(l.run, "mode");
        if (c.mode_was_set) {
            // The whole list is compared, so a second mode switch or a missing restore fails as
            // well. Launches refused for their adapter must trace no mode at all.
            EXPECT_EQ(modes, (std::vector<std::string>{"mode 18 640 480", RESTORED_MODE})) << "restored before the end";
        } else {
            EXPECT_TRUE(modes.empty());
        }
        std::filesystem::remove_all(l.dir);
    }
}

TEST(AcmoduleLaunch, TheCellIsWrittenOnceWithTheOutcome) {
    // `pages` are the pages shown, in order, and `written` is the value the cell must hold at the
    // end. The two can differ: after F10, F10, F9 from page 10 the last page shown is 20, but 30
    // is written.
    struct Case {
        const char* name;
        int16_t start;
        const char* keys;
        std::vector<int> pages;
        int16_t written;
    };
    // Finishing the module writes 0, whether by F10 on page 760 or by starting at 999, which shows
    // no page. Start values 0 and 260 fall back to page 10. A script that runs out ends the run as
    // ESC would, so F10 alone from page 10 writes 20.
    const Case cases[] = {
        {"F10 on the last page", 760, "<F10>", {760}, 0},
        {"ESC on the start page", 130, "<ESC>", {130}, 130},
        {"ESC after going on", 10, "<F10><F10><ESC>", {10, 20, 30}, 30},
        {"ESC after going back writes the newest entry", 10, "<F10><F10><F9><ESC>", {10, 20, 30, 20}, 30},
        {"a remedial start page", 10000, "<ESC>", {10000}, 10000},
        {"the headless script used up", 10, "<F10>", {10, 20}, 20},
        {"a start page that ends at once", 999, "", {}, 0},
        {"a halted start page", 9999, "", {}, 9999},
        {"a start page no page answers to", 0, "<ESC>", {10}, 10},
        {"page 260 does not exist", 260, "<F10><ESC>", {10, 20}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two further arguments must have no effect; the launch argument in front of them is
        // enough.
        Launch l = launch({standard_argument(), "further", "arguments"}, c.start, c.keys);
        EXPECT_EQ(l.run.status, 0) << l.run.err;
        EXPECT_EQ(l.run.err, "");
        EXPECT_EQ(traced_pages(l.run), c.pages);
        // Comparing with a list of one line checks the value and also that the cell is read
        // exactly once; the next line does the same for the write.
        EXPECT_EQ(trace_events(l.run, "cell read"), std::vector<std::string>{"cell read " + std::to_string(c.start)});
        EXPECT_EQ(trace_events(l.run, "cell write"), std::vector<std::string>{"cell write " + std::to_string(c.written)});
        EXPECT_EQ(l.memory_after, memory_with(l.memory_before, c.written));
        // back() on an empty vector is undefined, so an empty trace has to end the test here.
        ASSERT_FALSE(l.run.trace.empty());
        EXPECT_EQ(l.run.trace.back(), RESTORED_MODE) << "the mode is restored after the cell is written";
        std::filesystem::remove_all(l.dir);
    }
}

// In a folder without fonts, and with none beside the program, start-up
// says so on the graphics screen and goes on in the cell font.
// The peak resident memory of a headless run in `dir`, in kilobytes (the
// child's own figure); -1 when it did not end well.
long peak_memory_kb(const std::string& dir, const std::string& keys) {
    // Started with spawn_program because the process id is needed: wait4 reports the usage of that
    // one child. A figure over all children would keep the largest earlier run and hide the
    // difference between two runs.
    const pid_t pid = spawn_program({program_path("acmodule"), "--headless", "--keys=" + keys, standard_argument()},
                                    dir, {}, dir + "/out.txt", dir + "/err.txt");
    int status = 0;
    rusage usage{};
    // The order matters. A pid of 0 or -1 would make wait4 wait for some other child, and the exit
    // status means something only once WIFEXITED holds.
    if (pid <= 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;
}

// A script of the largest size is held compactly, not a few hundred times
// its size: 4 MB of keys (an ESC, then letters never read) add less than
// four times that to the run's peak.
TEST(AcmoduleLaunch, TheLargestKeyScriptTakesAFewTimesItsSize) {
    constexpr long SCRIPT_KB = 4096;
    const std::string dir = make_temp_dir("bigscript");
    write_cell_file(dir, ADDRESS, 10);
    // "<ESC>" is 5 characters, so the file is exactly 4096 * 1024 = 4194304 bytes long.
    std::ofstream(dir + "/big.txt") << "<ESC>" << std::string(SCRIPT_KB * 1024 - 5, 'x');
    // The same launch with a tiny script gives the baseline. ESC on page 10 writes 10 back, so the
    // second run starts from the same cell and differs only in its script.
    const long alone = peak_memory_kb(dir, "<ESC>");
    const long with_script = peak_memory_kb(dir, "@big.txt");
    // A failed run gives -1, which would pass the upper limit below unnoticed, so both figures
    // must be positive first.
    ASSERT_GT(alone, 0) << read_file(dir + "/err.txt");
    ASSERT_GT(with_script, 0) << read_file(dir + "/err.txt");
    // The limit is 4 * 4096 = 16384 kilobytes above the baseline.
    EXPECT_LT(with_script - alone, 4 * SCRIPT_KB) << "kilobytes the script added to the peak";
    EXPECT_EQ(read_cell(dir, ADDRESS), 10);
    std::filesystem::remove_all(dir);
}

TEST(AcmoduleLaunch, MissingFontsAreReportedAndTheRunGoesOn) {
    const std::string dir = make_temp_dir("nofonts");
    const std::string program = dir + "/bin/acmodule";
    std::filesystem::create_directories(dir + "/bin");
    // The program is copied into a folder of its own so that no fonts lie beside it; the built one
    // may have them next to it.
    std::filesystem::copy_file(program_path("acmodule"), program);
    write_cell_file(dir, ADDRESS, 10);
    // The key script is quoted because the shell would take < and > as redirections. A run that
    // hangs is killed after 60 seconds and then fails the status check.
    const std::string command = "cd '" + dir + "' && timeout -s KILL 60 '" + program +
                                "' --headless --trace=trace.txt --keys='<ESC>' " + standard_argument() +
                                " </dev/null >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0) << read_file(dir + "/err.txt");
    const std::string trace = read_file(dir + "/trace.txt");
    const size_t message = trace.find("cells 1 1 \"Error: can't register fonts...\"\n");
    EXPECT_NE(message, std::string::npos) << trace;
    // Compares positions in the trace: the message must come before the cell is read, so it
    // belongs to start-up and not to the first page.
    EXPECT_LT(message, trace.find("cell read 10"));
    EXPECT_NE(trace.find("page 10\n"), std::string::npos);
    EXPECT_EQ(read_cell(dir, ADDRESS), 10);
    std::filesystem::remove_all(dir);
}

TEST(AcmoduleLaunch, HelpAndVersionPrintAndEndWell) {
    const std::string dir = make_temp_dir("help");
    RunResult help = run_program("acmodule", {"--help"}, dir);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: acmodule"), std::string::npos);
    EXPECT_NE(help.out.find("--keys=SCRIPT"), std::string::npos);
    RunResult version = run_program("acmodule", {"--version"}, dir);
    EXPECT_EQ(version.status, 0);
    // rfind with position 0 can match only at the start, so this tests that the output begins with
    // the program's name.
    EXPECT_EQ(version.out.rfind("acmodule ", 0), 0u);
    RunResult bad = run_program("acmodule", {"--adapter=tv"}, dir);
    // A faulty option ends with status 2, which keeps it apart from the status 1 of a refused
    // launch.
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("unknown adapter"), std::string::npos);
    // acmodule makes no sound, so it offers no --mute.
    RunResult mute = run_program("acmodule", {"--mute"}, dir);
    EXPECT_EQ(mute.status, 2);
    EXPECT_EQ(mute.err, "acmodule: unknown option --mute (see --help)\n");
    // None of the four runs above may create the cell file in this fresh folder.
    EXPECT_FALSE(std::filesystem::exists(dir + "/PROGRESS.CEL"));
    std::filesystem::remove_all(dir);
}

// The first page in every mode: the mode's own picture, the frame's
// rightmost column unlit in the 640-pixel modes, and the green border left
// only on the rows that are its own (top and bottom in mode 8, top in 16).
TEST(AcmoduleLaunch, TheFirstPageShowsTheFrameInEveryMode) {
    struct Case {
        const char* adapter;
        int width, height;
        // All four edges are inside the area: `top` is its first row and `bottom` its last, so the
        // border is looked for at top - 1 and the band at bottom + 1.
        int left, right, top, bottom;   // the frame area's pixel edges
        bool top_survives, bottom_survives;
        bool sixteen_colours;
    };
    const Case cases[] = {
        {"vga", 640, 480, 15, 623, 23, 463, false, false, true},
        {"ega", 640, 350, 15, 623, 17, 337, true, false, true},
        {"cga", 640, 200, 15, 623, 9, 192, false, false, false},
        {"hercules", 720, 348, 17, 701, 17, 335, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adapter);
        const std::string dir = make_temp_dir("frame");
        write_cell_file(dir, ADDRESS, 10);
        RunResult run = run_program("acmodule", {"--adapter=" + std::string(c.adapter), "--snapshot=" + dir,
                                                 standard_argument()}, dir, "<ESC>");
        ASSERT_EQ(run.status, 0) << run.err;
        // One page shown before ESC means one picture, and its number starts at 0001.
        EXPECT_EQ(trace_events(run, "snapshot"), std::vector<std::string>{"snapshot \"" + dir + "/0001.png\""});
        std::vector<uint8_t> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(pc::read_indexed_png(dir + "/0001.png", pixels, width, height));
        ASSERT_EQ(width, c.width);
        ASSERT_EQ(height, c.height);
        // One byte per pixel, row after row. In 640 by 480 the bottom right pixel is 479 * 640 +
        // 639 = 307199.
        auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; };
        // Expected values are palette indexes. In the two-colour modes every lit pixel is 1, so
        // border, frame and band cannot be told apart there by value.
        const uint8_t border = c.sixteen_colours ? 2 : 1;
        const uint8_t band = c.sixteen_colours ? 12 : 1;
        // The mode test sits in the loop condition, so the 720-pixel picture skips the loop.
        // ASSERT stops at the first wrong pixel instead of reporting hundreds.
        for (int y = 0; width == 640 && y < height; ++y) ASSERT_EQ(at(639, y), 0) << "row " << y;
        for (int x = c.left; x <= c.right; ++x) {
            ASSERT_EQ(at(x, c.top - 1), c.top_survives ? border : 0) << "above the frame area, x " << x;
            ASSERT_EQ(at(x, c.top), c.sixteen_colours ? 9 : 1) << "the frame area's top row, x " << x;
            // The bottom band's checkerboard lights the pixels where x + y is odd.
            const bool lit = (x + c.bottom + 1) % 2 == 1;
            ASSERT_EQ(at(x, c.bottom + 1), lit ? band : c.bottom_survives ? border : 0) << "below, x " << x;
        }
        for (int y = c.top; c.sixteen_colours && y <= c.bottom; ++y) {
            ASSERT_EQ(at(c.left, y), 9) << "the left edge is repainted, row " << y;
            ASSERT_EQ(at(c.right, y), 9) << "the right edge is repainted, row " << y;
        }
        std::filesystem::remove_all(dir);
    }
}

// A windowed run with SDL's dummy video driver blocks on the live keyboard
// after its script; the signal then takes the ESC path.
pid_t start_windowed(const std::string& dir, const std::string& keys) {
    // There is no --headless here, which is what keeps the program alive after its script. Both
    // output streams go to the same file, so a test that compares it exactly also sees stray
    // normal output. The caller must wait for the returned process.
    return spawn_program({program_path("acmodule"), "--trace=" + dir + "/trace.txt", "--snapshot=" + dir,
                          "--keys=" + keys, standard_argument()},
                         dir, {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}},
                         dir + "/stderr.txt", dir + "/stderr.txt");
}

// The lines of a trace file that start with `word` and a blank.
std::vector<std::string> trace_lines(const std::string& path, const std::string& word) {
    // A RunResult is filled only to reuse trace_events on a file that may still be growing.
    RunResult lines;
    const std::string text = read_file(path);
    size_t start = 0;
    // Only text closed by a line end counts. If the running program has so far written "snapshot"
    // without its line end, that piece is left for the next poll.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.trace.push_back(text.substr(start, end - start));
    return trace_events(lines, word);
}

TEST(AcmoduleLaunch, SignalsTakeTheEscapePath) {
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        const std::string dir = make_temp_dir("signal");
        write_cell_file(dir, ADDRESS, 10);
        // Back on page 20 after 10, 20, 30: entry 0 is still 30.
        pid_t pid = start_windowed(dir, "<F10><F10><F9>");
        ASSERT_GT(pid, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Pages 10, 20, 30 and 20 again make four snapshots. A signal sent sooner could arrive
        // while the script is still being played and save another page.
        while (trace_lines(dir + "/trace.txt", "snapshot").size() < 4 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The loop also ends at the deadline, so the count is checked again to turn a timeout into
        // a failure with the program's own messages.
        ASSERT_EQ(trace_lines(dir + "/trace.txt", "snapshot").size(), 4u) << read_file(dir + "/stderr.txt");
        int status = 0;
        // With WNOHANG, 0 means the child exists and has not ended. If it had ended by itself, the
        // signal below would prove nothing.
        EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "still waiting for the live keyboard";
        kill(pid, signal_number);
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A signal left to its default action would kill the process and WIFEXITED would be false.
        // A normal exit shows that the program handled it.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(trace_lines(dir + "/trace.txt", "cell write"), std::vector<std::string>{"cell write 30"});
        EXPECT_EQ(read_cell(dir, ADDRESS), 30);
        EXPECT_EQ(trace_lines(dir + "/trace.txt", "mode"), (std::vector<std::string>{"mode 18 640 480", RESTORED_MODE}));
        std::filesystem::remove_all(dir);
    }
}

// The shell's memory taken away while the module runs: the outcome cannot
// be saved, and the file is not made again.
TEST(AcmoduleLaunch, AnOutcomeThatCannotBeWrittenIsReported) {
    struct Case {
        const char* name;
        uint32_t memory_left;   // bytes of PROGRESS.CEL left in place; 0 removes the file
    };
    // ADDRESS + 1 = 14651 bytes keep the cell's low byte but not its high byte, so there is no
    // room for the whole value.
    const Case cases[] = {{"the file removed", 0}, {"the file cut short before the cell", ADDRESS + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = make_temp_dir("unsaved");
        write_cell_file(dir, ADDRESS, 10);
        pid_t pid = start_windowed(dir, "<F10>");
        ASSERT_GT(pid, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Two snapshots mean that pages 10 and 20 were shown, so the cell has been read and only
        // the final write is still to come. Taking the file away earlier would test a refused
        // launch instead.
        while (trace_lines(dir + "/trace.txt", "snapshot").size() < 2 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ(trace_lines(dir + "/trace.txt", "snapshot").size(), 2u) << read_file(dir + "/stderr.txt");
        if (c.memory_left == 0) std::filesystem::remove(dir + "/PROGRESS.CEL");
        else std::filesystem::resize_file(dir + "/PROGRESS.CEL", c.memory_left);
        kill(pid, SIGTERM);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(read_file(dir + "/stderr.txt"), "progress cell not saved\n");
        EXPECT_TRUE(trace_lines(dir + "/trace.txt", "cell write").empty());
        // The mode must be restored even though saving failed.
        EXPECT_EQ(trace_lines(dir + "/trace.txt", "mode"), (std::vector<std::string>{"mode 18 640 480", RESTORED_MODE}));
        if (c.memory_left == 0) {
            EXPECT_FALSE(std::filesystem::exists(dir + "/PROGRESS.CEL"));
        } else {
            // An unchanged size shows that the failed write did not lengthen the file to make room
            // for the cell.
            EXPECT_EQ(std::filesystem::file_size(dir + "/PROGRESS.CEL"), c.memory_left);
        }
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
