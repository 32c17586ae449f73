// Output that cannot be written: a full disk under the snapshots, the
// trace or the screen said in words is reported, the rest of that stream is dropped, the student's
// place is still saved, and the run ends with status 1.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

constexpr uint32_t ADDRESS = 913 * 16u + 42;

TEST(LostOutput, AFullDiskIsReportedAndTheRunFails) {
    struct Case {
        const char* name;
        const char* full_file;   // in the run's folder, a link to /dev/full; empty: none
        std::vector<std::string> options;
        std::string err;
    };
    const Case cases[] = {
        {"the second snapshot", "shots/0002.png", {"--snapshot=shots"},
         "snapshot not written: shots/0002.png: No space left on device\n"},
        {"the trace", "", {"--trace=/dev/full"}, "trace not written: /dev/full: No space left on device\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = make_temp_dir("lost");
        std::filesystem::create_directory(dir + "/shots");
        if (*c.full_file) std::filesystem::create_symlink("/dev/full", dir + "/" + c.full_file);
        write_cell_file(dir, ADDRESS, 10);
        std::vector<std::string> args = c.options;
        args.push_back(launch_argument(42, 913));
        RunResult run = run_program("acmodule", args, dir, "<F10><F10><ESC>");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(read_cell(dir, ADDRESS), 30) << "the place is saved all the same";
        EXPECT_TRUE(std::filesystem::exists(dir + "/shots/0001.png") == (c.options[0] == "--snapshot=shots"));
        EXPECT_FALSE(std::filesystem::exists(dir + "/shots/0003.png")) << "no snapshots after the lost one";
        std::filesystem::remove_all(dir);
    }
}

// --describe into a full standard output: said once on standard error, and
// the run goes on to the end and saves the place.
TEST(LostOutput, AFullStandardOutputUnderDescribe) {
    const std::string dir = make_temp_dir("lost");
    write_cell_file(dir, ADDRESS, 10);
    const int pid = spawn_program({program_path("acmodule"), "--headless", "--describe", "--keys=<F10><F10><ESC>",
                                   launch_argument(42, 913)},
                                  dir, {}, "/dev/full", dir + "/err.txt");
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(read_file(dir + "/err.txt"), "description not written: standard output: No space left on device\n");
    EXPECT_EQ(read_cell(dir, ADDRESS), 30) << "the place is saved all the same";
    std::filesystem::remove_all(dir);
}

// A snapshot cut short by a full disk (here a limit on the size of a file)
// leaves no file of its name: it is written beside itself and renamed in
// only when whole.
TEST(LostOutput, ASnapshotCutShortLeavesNoFileOfItsName) {
    const std::string dir = make_temp_dir("cutshort");
    write_cell_file(dir, 16, 10, 1024);
    const std::string command = "cd '" + dir + "' && trap '' XFSZ && ulimit -f 1 && exec '" + program_path("acmodule") +
                                "' --headless '--keys=<F10><ESC>' --snapshot=shots " + launch_argument(16, 0) +
                                " </dev/null >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_EQ(read_file(dir + "/err.txt"), "snapshot not written: shots/0001.png: File too large\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir + "/shots")) << "neither the snapshot nor a part of it";
    EXPECT_EQ(read_cell(dir, 16), 20) << "the place is saved all the same";
    std::filesystem::remove_all(dir);
}

}  // namespace
