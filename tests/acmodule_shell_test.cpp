// The stand-in course shell keeps one student's place across runs of
// acmodule: a new student starts at page 10, a halted run resumes where it
// stopped, and a completed module starts over.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

constexpr uint32_t SHELL_CELL = 32 * 16 + 16;   // the shell's cell: segment 32, offset 16
constexpr uint32_t SHELL_MEMORY = 1024;

struct ShellRun {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<int> pages;
};

std::string quote(const std::string& text) { return "'" + text + "'"; }

// Runs the shell from `workdir`, headless; `environment` goes before it.
ShellRun run_shell(const std::string& workdir, const std::vector<std::string>& options, const std::string& keys,
                   const std::string& environment = "") {
    ShellRun result;
    std::string command = "cd " + quote(workdir) + " && " + environment + " timeout -s KILL 120 " +
                          quote(source_path("shell/course-shell")) + " --acmodule=" + quote(program_path("acmodule")) +
                          " --tag=" + quote(ACMODULE_LAUNCH_TAG) + " --headless --trace=trace.txt";
    if (!keys.empty()) command += " --keys=" + quote(keys);
    for (const std::string& option : options) command += " " + quote(option);
    command += " </dev/null >out.txt 2>err.txt";
    std::filesystem::remove(workdir + "/trace.txt");
    int raw = std::system(command.c_str());
    if (raw != -1 && WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
    result.out = read_file(workdir + "/out.txt");
    result.err = read_file(workdir + "/err.txt");
    RunResult traced;
    std::istringstream lines(read_file(workdir + "/trace.txt"));
    for (std::string line; std::getline(lines, line);) traced.trace.push_back(line);
    result.pages = traced_pages(traced);
    return result;
}

TEST(CourseShell, KeepsTheStudentsPlaceFromRunToRun) {
    const std::string work = make_temp_dir("shell");
    const std::string state = work + "/student";
    const std::string state_option = "--state=" + state;
    struct Step {
        const char* name;
        int16_t set_cell;   // written into the memory before the run; -1 leaves it
        const char* keys;
        std::vector<int> pages;
        const char* said;
        int16_t cell_after;
    };
    const Step steps[] = {
        {"a new student starts at the first page", -1, "<F10><ESC>", {10, 20}, "You will resume at page 20.\n", 20},
        {"the next run resumes there", -1, "<F10><F10><F9><ESC>", {20, 30, 40, 30}, "You will resume at page 40.\n", 40},
        {"the last page completes the module", 760, "<F10>", {760}, "module completed\n", 10},
        {"after completing, the course starts over", -1, "<ESC>", {10}, "You will resume at page 10.\n", 10},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.set_cell >= 0) write_cell_file(state, SHELL_CELL, step.set_cell, SHELL_MEMORY);
        ShellRun run = run_shell(work, {state_option}, step.keys);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, step.said);
        EXPECT_EQ(run.pages, step.pages);
        EXPECT_EQ(std::filesystem::file_size(state + "/PROGRESS.CEL"), SHELL_MEMORY);
        EXPECT_EQ(read_cell(state, SHELL_CELL), step.cell_after);
    }
    std::filesystem::remove_all(work);
}

TEST(CourseShell, KeepsItsStateInTheXdgStateFolderByDefault) {
    struct Case {
        const char* environment;
        const char* folder;   // below the work folder
    };
    const Case cases[] = {
        {"XDG_STATE_HOME=\"$PWD/xdg\"", "xdg/acmodule"},
        {"env -u XDG_STATE_HOME HOME=\"$PWD/home\"", "home/.local/state/acmodule"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        const std::string work = make_temp_dir("shellstate");
        ShellRun run = run_shell(work, {}, "<F10><ESC>", c.environment);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(read_cell(work + "/" + c.folder, SHELL_CELL), 20);
        EXPECT_TRUE(std::filesystem::exists(work + "/trace.txt")) << "a relative trace path is the caller's";
        std::filesystem::remove_all(work);
    }
}

TEST(CourseShell, AFailedStartKeepsThePlaceAndPassesTheStatusOn) {
    const std::string work = make_temp_dir("shellfail");
    const std::string state_option = "--state=" + work + "/student";
    ASSERT_EQ(run_shell(work, {state_option}, "<F10><ESC>").status, 0);
    ShellRun failed = run_shell(work, {state_option, "--adapter=none"}, "<F10><ESC>");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "Graphics not available\n");
    EXPECT_NE(failed.err.find("page 20"), std::string::npos) << failed.err;
    EXPECT_EQ(read_cell(work + "/student", SHELL_CELL), 20);

    ShellRun help = run_shell(work, {"--help"}, "");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: course-shell", 0), 0u);
    std::filesystem::remove_all(work);
}

}  // namespace
