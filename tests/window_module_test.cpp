// The window presenter is a module the programs open only when a window is
// wanted: a headless run maps neither it nor SDL, a windowed run finds it at
// its place relative to the program wherever the tree was moved, and a
// program without it says so and goes on without graphics.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

constexpr uint16_t CELL_OFFSET = 16;
constexpr uint16_t CELL_SEGMENT = 32;
constexpr uint32_t CELL_ADDRESS = CELL_SEGMENT * 16u + CELL_OFFSET;

int wait_for(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The loader's account of every object it maps, from start to exit.
TEST(WindowModule, HeadlessRunsMapNoSdl) {
    struct Case {
        const char* program;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"acmodule", {"--keys=<F10><ESC>", launch_argument(CELL_OFFSET, CELL_SEGMENT)}},
        {"tonweave", {"--keys=99\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const std::string dir = make_temp_dir("headless-maps");
        write_cell_file(dir, CELL_ADDRESS, 10);
        std::vector<std::string> argv = {program_path(c.program), "--headless"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const pid_t pid = spawn_program(argv, dir, {{"LD_DEBUG", "files"}}, dir + "/out.txt", dir + "/err.txt");
        ASSERT_GT(pid, 0);
        EXPECT_EQ(wait_for(pid), 0);
        const std::string loads = read_file(dir + "/err.txt");
        ASSERT_NE(loads.find("file=libpng16.so"), std::string::npos) << "the loader's account is there";
        EXPECT_EQ(loads.find("libSDL2"), std::string::npos) << loads;
        EXPECT_EQ(loads.find("window_presenter"), std::string::npos) << loads;
        fs::remove_all(dir);
    }
}

// A program started for a window, with SDL's dummy video driver: it draws
// its first page and then waits for the live keyboard.
struct WindowedStart {
    pid_t pid = -1;
    std::string maps;   // what the waiting program has mapped
    std::string err;
    int status = -1;
};

WindowedStart start_windowed(const std::string& program, const std::string& dir) {
    WindowedStart run;
    write_cell_file(dir, CELL_ADDRESS, 10);
    run.pid = spawn_program({program, "--trace=" + dir + "/trace.txt", "--keys=<F10>",
                             launch_argument(CELL_OFFSET, CELL_SEGMENT)},
                            dir, {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}},
                            dir + "/out.txt", dir + "/err.txt");
    if (run.pid <= 0) return run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(run.pid, &status, WNOHANG) == run.pid) {
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            run.pid = -1;
            break;
        }
        if (read_file(dir + "/trace.txt").find("page 20\n") != std::string::npos) {
            run.maps = read_file("/proc/" + std::to_string(run.pid) + "/maps");
            kill(run.pid, SIGTERM);
            run.status = wait_for(run.pid);
            run.pid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (run.pid > 0) {
        kill(run.pid, SIGKILL);
        wait_for(run.pid);
    }
    run.err = read_file(dir + "/err.txt");
    return run;
}

// The module is found beside the program in the build folder and in a
// copy of the tree laid out as an install is, in another place.
TEST(WindowModule, AWindowedRunOpensTheModuleBesideTheProgram) {
    const std::string moved = make_temp_dir("moved-tree");
    const std::string moved_program = moved + "/bin/acmodule";
    const std::string moved_module = moved + "/bin/" ACM_WINDOW_MODULE;
    fs::create_directories(fs::path(moved_module).parent_path());
    fs::copy_file(program_path("acmodule"), moved_program);
    fs::copy_file(program_path(ACM_WINDOW_MODULE), moved_module);
    const struct {
        const char* layout;
        std::string program;
        std::string module;
    } cases[] = {
        {"build folder", program_path("acmodule"), program_path(ACM_WINDOW_MODULE)},
        {"moved tree", moved_program, moved_module},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const std::string dir = make_temp_dir("windowed-maps");
        const WindowedStart run = start_windowed(c.program, dir);
        ASSERT_FALSE(run.maps.empty()) << "the program did not wait for the live keyboard: " << run.err;
        EXPECT_NE(run.maps.find(fs::canonical(c.module).string()), std::string::npos) << run.maps;
        EXPECT_NE(run.maps.find("libSDL2"), std::string::npos);
        EXPECT_EQ(run.status, 0) << run.err;
        fs::remove_all(dir);
    }
    fs::remove_all(moved);
}

// A module that is missing, cut short by an interrupted copy, or no module
// at all: the program says it cannot load it and runs as on a PC without
// graphics, never crashing on a module it mapped.
TEST(WindowModule, AProgramWithoutAWholeModuleRunsWithoutGraphics) {
    const std::string whole = read_file(program_path(ACM_WINDOW_MODULE));
    ASSERT_GT(whole.size(), 4096u);
    struct Case {
        const char* name;
        bool present;
        std::string content;
        const char* said;
    };
    const Case cases[] = {
        {"missing", false, "", "No such file or directory"},
        {"cut inside its code", true, whole.substr(0, 16384), "it is cut short"},
        {"cut to its headers", true, whole.substr(0, 200), "it is cut short"},
        {"empty", true, "", "it is not a module of this machine"},
        {"text", true, "#!/bin/sh\necho not a module\n", "it is not a module of this machine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tree = make_temp_dir("no-module");
        fs::create_directories(tree + "/bin");
        fs::copy_file(program_path("acmodule"), tree + "/bin/acmodule");
        const std::string module = tree + "/bin/" ACM_WINDOW_MODULE;
        if (c.present) {
            fs::create_directories(fs::path(module).parent_path());
            std::ofstream(module, std::ios::binary) << c.content;
        }
        write_cell_file(tree, CELL_ADDRESS, 10);
        const pid_t pid = spawn_program({tree + "/bin/acmodule", "--trace=trace.txt", "--keys=<F10>",
                                         launch_argument(CELL_OFFSET, CELL_SEGMENT)},
                                        tree, {{"SDL_VIDEODRIVER", "dummy"}}, tree + "/out.txt", tree + "/err.txt");
        ASSERT_GT(pid, 0);
        // As on a PC without graphics: acmodule says so and ends.
        EXPECT_EQ(wait_for(pid), 1);
        EXPECT_EQ(read_file(tree + "/out.txt"), "Graphics not available\n");
        const std::string err = read_file(tree + "/err.txt");
        EXPECT_EQ(err.rfind("cannot load the window presenter: ", 0), 0u) << err;
        EXPECT_EQ(err.find("cannot load", 1), std::string::npos) << "said once, not again for the message box: " << err;
        EXPECT_NE(err.find("window_presenter.so"), std::string::npos) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_NE(err.find("no window can be opened: running without graphics\n"), std::string::npos) << err;
        fs::remove_all(tree);
    }
}

}  // namespace
