// A quit signal ends a program even while a system call blocks: here the
// open of a snapshot that is a pipe nobody reads.  The program takes its
// quit path at once (the place is saved) and reports the lost snapshot.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

constexpr uint32_t ADDRESS = 913 * 16u + 42;

// Polls `done` for up to 30 seconds.
template <typename Test>
bool within_30_seconds(Test done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The process sleeps in the kernel (a headless run is otherwise never idle).
bool blocked(pid_t pid) {
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    const size_t end_of_name = stat.rfind(')');
    return end_of_name != std::string::npos && stat.compare(end_of_name, 3, ") S") == 0;
}

// The program ends by itself within 30 seconds (its wait status in `raw`);
// one that does not is killed, so that no test leaves it behind.
bool ends_within_30_seconds(pid_t pid, int& raw) {
    if (within_30_seconds([&] { return waitpid(pid, &raw, WNOHANG) == pid; })) return true;
    kill(pid, SIGKILL);
    waitpid(pid, &raw, 0);
    return false;
}

TEST(QuitSignal, EndsABlockedSnapshotAndSavesThePlace) {
    const std::string dir = make_temp_dir("blocked");
    std::filesystem::create_directory(dir + "/shots");
    ASSERT_EQ(mkfifo((dir + "/shots/0002.png").c_str(), 0644), 0);
    write_cell_file(dir, ADDRESS, 10);
    pid_t pid = spawn_program({program_path("acmodule"), "--headless", "--keys=<F10><F10>", "--snapshot=shots",
                               "--trace=trace.txt", launch_argument(42, 913)},
                              dir, {}, dir + "/out.txt", dir + "/err.txt");
    ASSERT_GT(pid, 0);
    // Page 20 drawn, and its snapshot waiting for a reader of the pipe.
    EXPECT_TRUE(within_30_seconds([&] {
        return read_file(dir + "/trace.txt").find("OKU Page #   20") != std::string::npos && blocked(pid);
    })) << read_file(dir + "/err.txt");
    kill(pid, SIGTERM);
    int raw = 0;
    ASSERT_TRUE(ends_within_30_seconds(pid, raw)) << "the signal was not honoured";
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1) << "a snapshot was lost";
    EXPECT_EQ(read_file(dir + "/err.txt"), "snapshot not written: shots/0002.png: Interrupted system call\n");
    EXPECT_EQ(read_cell(dir, ADDRESS), 20);
    EXPECT_EQ(read_file(dir + "/trace.txt").find("page 30"), std::string::npos) << "no key is taken after the signal";
    std::filesystem::remove_all(dir);
}

// A trace that is a pipe waits for its reader before anything starts; a
// quit signal ends that wait and the program with it, in its own words.
TEST(QuitSignal, EndsTheWaitForATracesReader) {
    const std::string dir = make_temp_dir("fifotrace");
    ASSERT_EQ(mkfifo((dir + "/trace.fifo").c_str(), 0644), 0);
    write_cell_file(dir, ADDRESS, 10);
    pid_t pid = spawn_program({program_path("acmodule"), "--headless", "--keys=<F10>", "--trace=trace.fifo",
                               launch_argument(42, 913)},
                              dir, {}, dir + "/out.txt", dir + "/err.txt");
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(within_30_seconds([&] { return blocked(pid); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(pid, SIGTERM);
    int raw = 0;
    ASSERT_TRUE(ends_within_30_seconds(pid, raw));
    ASSERT_TRUE(WIFEXITED(raw)) << "ended by the signal itself, not by the program";
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_EQ(read_file(dir + "/err.txt"), "cannot write the trace file trace.fifo\n");
    EXPECT_EQ(read_cell(dir, ADDRESS), 10) << "nothing was started";
    std::filesystem::remove_all(dir);
}

}  // namespace
