// The programs and the course shell on a file system that misbehaves (the
// preloaded write_shim): one that takes a byte at a time, and one whose
// every write-side call fails in turn.  Whatever fails, every file is
// either as it was or whole, and the files that must survive a power cut
// are flushed to the disk before they are renamed in, their folder after.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t CELL = 32 * 16 + 16;   // segment 32, offset 16, as the shell has it

// A run: the files it starts with, its command line, relative to its folder.
struct Scenario {
    const char* name;
    bool processes;                             // a course shell and what it starts: one count for all
    std::map<std::string, std::string> files;   // name: content, before the run
    std::vector<std::string> argv;              // argv[0] is a path
};

struct Shim {
    long fail = 0;            // the call to fail; 0: none
    bool short_writes = false;
    bool logged = false;
    int error = EIO;          // what the failed call says
};

struct Outcome {
    int status = -1;
    long calls = 0;                               // watched calls made
    std::map<std::string, std::string> files;     // every file left, by its path in the folder
    std::string log;
    std::string err;
};

std::string cell_memory(int16_t page) {
    std::string memory(1024, '\0');
    memory[CELL] = static_cast<char>(page & 0xFF);
    memory[CELL + 1] = static_cast<char>((page >> 8) & 0xFF);
    return memory;
}

std::map<std::string, std::string> files_in(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), dir).string()] = read_file(entry.path());
    return files;
}

Outcome run(const Scenario& scenario, const Shim& shim) {
    const std::string top = make_temp_dir("faults");
    const std::string dir = top + "/run";
    fs::create_directory(dir);
    for (const auto& [name, content] : scenario.files) {
        fs::create_directories(fs::path(dir + "/" + name).parent_path());
        std::ofstream(dir + "/" + name, std::ios::binary) << content;
    }
    const std::string counter = top + "/count", log = top + "/log";
    const std::string fail = std::to_string(shim.fail), error = std::to_string(shim.error), under = dir + "/";
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string asan =
        (sanitizer && *sanitizer ? std::string(sanitizer) + ":" : std::string()) + "verify_asan_link_order=0";
    std::vector<EnvChange> env = {{"LD_PRELOAD", ACM_WRITE_SHIM},
                                  {"WRITE_SHIM_UNDER", under.c_str()},
                                  {"WRITE_SHIM_COUNTER", counter.c_str()},
                                  {"WRITE_SHIM_SHARED", scenario.processes ? "1" : nullptr},
                                  {"WRITE_SHIM_LOG", shim.logged ? log.c_str() : nullptr},
                                  {"WRITE_SHIM_FAIL", shim.fail ? fail.c_str() : nullptr},
                                  {"WRITE_SHIM_ERRNO", error.c_str()},
                                  {"WRITE_SHIM_SHORT", shim.short_writes ? "1" : nullptr},
                                  {"ASAN_OPTIONS", asan.c_str()}};
    const pid_t pid = spawn_program(scenario.argv, dir, env, top + "/out.txt", top + "/err.txt");
    Outcome outcome;
    int raw = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(pid, &raw, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &raw, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (WIFEXITED(raw)) outcome.status = WEXITSTATUS(raw);
    outcome.calls = std::atol(read_file(counter).c_str());
    outcome.log = read_file(log);
    outcome.err = read_file(top + "/err.txt");
    outcome.files = files_in(dir);
    fs::remove_all(top);
    return outcome;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What is wrong with the files a faulted run left, against the run before
// it (`before`) and an undisturbed one (`whole`); "" when nothing is.
// A trace is written as the run goes: it may stop, but only after a whole
// line, and each of its lines is one of the undisturbed trace's.  A course
// shell whose trace could not be made may leave it empty; the next start
// removes it.
std::string torn_files(const Scenario& scenario, const Outcome& faulted, const Outcome& whole) {
    for (const auto& [name, content] : faulted.files) {
        if (name.find("/run-trace.") != std::string::npos && content.empty()) continue;
        const auto before = scenario.files.find(name);
        const auto after = whole.files.find(name);
        if (name.find("trace") != std::string::npos && after != whole.files.end()) {
            if (!content.empty() && content.back() != '\n') return name + " ends in the middle of a line";
            const std::vector<std::string> all = lines_of(after->second);
            for (const std::string& line : lines_of(content))
                if (std::find(all.begin(), all.end(), line) == all.end()) return name + " has the torn line " + line;
            continue;
        }
        const bool as_it_was = before != scenario.files.end() && before->second == content;
        const bool made_whole = after != whole.files.end() && after->second == content;
        if (!as_it_was && !made_whole) return name + " is neither as it was nor whole";
    }
    for (const auto& [name, content] : scenario.files)
        if (!faulted.files.count(name)) return name + " is gone";
    return "";
}

// A faulted run that lost something (a file not as the undisturbed run
// left it) must say so in its exit status.
void check(const Scenario& scenario, const Outcome& faulted, const Outcome& whole, const std::string& fault) {
    EXPECT_EQ(torn_files(scenario, faulted, whole), "") << fault << "\n" << faulted.err;
    if (faulted.files != whole.files) {
        EXPECT_NE(faulted.status, 0) << fault << ": a loss unnoticed\n" << faulted.err;
    }
}

// Every watched call failed in turn (an I/O error, a full disk, or a
// signal that cut it short, by turns), then calls all through a run on a
// file system that takes a byte at a time.
void sweep(const Scenario& scenario) {
    SCOPED_TRACE(scenario.name);
    const Outcome whole = run(scenario, {});
    ASSERT_EQ(whole.status, 0) << whole.err;
    ASSERT_GT(whole.calls, 0);
    const Outcome bytewise = run(scenario, {0, true});
    EXPECT_EQ(bytewise.status, 0) << bytewise.err;
    EXPECT_EQ(bytewise.files, whole.files) << "written a byte at a time";
    const int errors[] = {EIO, ENOSPC, EINTR};
    for (long call = 1; call <= whole.calls; ++call) {
        const int error = errors[call % 3];
        check(scenario, run(scenario, {call, false, false, error}), whole,
              "call " + std::to_string(call) + " failed with " + std::strerror(error));
    }
    const long stride = std::max(1L, bytewise.calls / 40);
    for (long call = 1; call <= bytewise.calls; call += stride)
        check(scenario, run(scenario, {call, true}), whole, "call " + std::to_string(call) + " of a bytewise run failed");
}

Scenario acmodule_scenario() {
    return {"acmodule",
            false,
            {{"PROGRESS.CEL", cell_memory(10)}},
            {program_path("acmodule"), "--headless", "--keys=<F10><F10><ESC>", "--snapshot=shots",
             "--trace=trace.txt", launch_argument(16, 32)}};
}

Scenario tonweave_scenario() {
    return {"tonweave",
            false,
            {{"lesson.waves", "tonweave-waves 1\n440 5 0\n"}},
            {program_path("tonweave"), "--headless", "--table=lesson.waves", "--save-table=lesson.waves",
             "--wav=sum.wav", "--plot=sum.png", "--snapshot=shots", "--trace=trace.txt",
             "--keys=2\n1320\n2\n90\n0\n\n99\n"}};
}

Scenario shell_scenario() {
    return {"course shell",
            true,
            {{"student/PROGRESS.CEL", cell_memory(20)}, {"student/quiz-record", "1:-------\n"}},
            {source_path("shell/course-shell"), "--acmodule=" + program_path("acmodule"),
             std::string("--tag=") + ACMODULE_LAUNCH_TAG, "--state=student", "--headless", "--keys=<F10><ESC>"}};
}

TEST(WriteFaults, AcmoduleLeavesEveryFileAsItWasOrWhole) { sweep(acmodule_scenario()); }

TEST(WriteFaults, TonweaveLeavesEveryFileAsItWasOrWhole) { sweep(tonweave_scenario()); }

TEST(WriteFaults, TheCourseShellLeavesEveryFileAsItWasOrWhole) { sweep(shell_scenario()); }

// What was done to the files whose path ends with `file` (or, with
// `temporary`, to the temporary files written for it), in order.
std::vector<std::string> calls_on(const std::string& log, const std::string& file, bool temporary = false) {
    std::vector<std::string> calls;
    for (const std::string& line : lines_of(log)) {
        std::istringstream words(line);
        std::string number, what, path;
        words >> number >> what >> path;
        const bool named = temporary ? path.find(file + ".new-") != std::string::npos
                                     : path.size() >= file.size() &&
                                           path.compare(path.size() - file.size(), file.size(), file) == 0;
        if (named) calls.push_back(what);
    }
    return calls;
}

// What a power cut must not undo: the cell's write, the quiz record and
// tonweave's files, each on the disk before its rename and its folder after.
TEST(WriteFaults, KeptFilesAreFlushedToTheDiskBeforeAndAfterTheirRename) {
    const Outcome acmodule = run(acmodule_scenario(), {0, false, true});
    const std::vector<std::string> cell = calls_on(acmodule.log, "/PROGRESS.CEL");
    ASSERT_GE(cell.size(), 2u) << acmodule.log;
    EXPECT_EQ(std::vector<std::string>(cell.end() - 3, cell.end()),
              (std::vector<std::string>{"pwrite", "fsync", "close"}));

    const Outcome tonweave = run(tonweave_scenario(), {0, false, true});
    for (const char* file : {"lesson.waves", "sum.wav", "sum.png"}) {
        SCOPED_TRACE(file);
        const std::vector<std::string> temporary = calls_on(tonweave.log, file, true);
        ASSERT_GE(temporary.size(), 3u) << tonweave.log;
        EXPECT_EQ(std::vector<std::string>(temporary.end() - 3, temporary.end()),
                  (std::vector<std::string>{"fsync", "close", "rename"}));
    }
    const std::vector<std::string> folder = calls_on(tonweave.log, "/run/.");
    EXPECT_EQ(std::count(folder.begin(), folder.end(), "fsync"), 3) << tonweave.log;

    const Outcome shell = run(shell_scenario(), {0, false, true});
    // The record's new file and the state folder, in turn (mv may try its rename twice).
    std::vector<std::string> record;
    for (const std::string& line : lines_of(shell.log)) {
        std::istringstream words(line);
        std::string number, what, path;
        words >> number >> what >> path;
        const bool folder = path.size() >= 8 && path.compare(path.size() - 8, 8, "/student") == 0;
        const std::string call = what + (folder ? " folder" : "");
        if ((folder || path.find("/student/quiz-record") != std::string::npos) &&
            (record.empty() || record.back() != call))
            record.push_back(call);
    }
    EXPECT_EQ(record, (std::vector<std::string>{"open", "close", "fsync", "rename", "fsync folder"})) << shell.log;
}

}  // namespace
