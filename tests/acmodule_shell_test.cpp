// The stand-in course shell keeps one student's place across runs of
// acmodule: a new student starts at page 10, a halted run resumes where it
// stopped, and a completed module starts over.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "course_model.h"
#include "course_run.h"
#include "harness.h"

namespace {

constexpr uint32_t SHELL_CELL = 32 * 16 + 16;   // the shell's cell: segment 32, offset 16
constexpr uint32_t SHELL_MEMORY = 1024;

struct ShellRun {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<int> pages;
    std::vector<std::string> quizzes;   // the trace's quiz lines
};

std::string quote(const std::string& text) { return "'" + text + "'"; }

// Runs the shell from `workdir`, headless; `environment` goes before it.
// Without `traced` the shell keeps a trace of its own.
ShellRun run_shell(const std::string& workdir, const std::vector<std::string>& options, const std::string& keys,
                   const std::string& environment = "", bool with_trace = true) {
    ShellRun result;
    std::string command = "cd " + quote(workdir) + " && " + environment + " timeout -s KILL 120 " +
                          quote(source_path("shell/course-shell")) + " --acmodule=" + quote(program_path("acmodule")) +
                          " --tag=" + quote(ACMODULE_LAUNCH_TAG) + " --headless";
    if (with_trace) command += " --trace=trace.txt";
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
    result.quizzes = trace_events(traced, "quiz");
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
        std::string said;
        int16_t cell_after;
    };
    // The first pages and the last one, as the page table has them.
    const int16_t first = 10;
    const int16_t second = model::find(first)->next;
    const int16_t third = model::find(second)->next;
    const int16_t fourth = model::find(third)->next;
    int16_t last = first;
    while (model::find(last)->next != model::COMPLETED) last = model::find(last)->next;
    const auto resume = [](int16_t page) { return "You will resume at page " + std::to_string(page) + ".\n"; };
    const Step steps[] = {
        {"a new student starts at the first page", -1, "<F10><ESC>", {first, second}, resume(second), second},
        {"the next run resumes there", -1, "<F10><F10><F9><ESC>", {second, third, fourth, third}, resume(fourth),
         fourth},
        {"the last page completes the module", last, "<F10>", {last},
         "module completed\nquizzes right at the first try: 0 of 7\n", first},
        {"after completing, the course starts over", -1, "<ESC>", {first}, resume(first), first},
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

// F10 on lesson and demonstration pages and the right answer on every quiz,
// from `page` up to `until` (the end of the module when not given).
std::string right_answers_to_the_end(int16_t page, int16_t until = 0) {
    std::string keys;
    for (const model::Page* at = model::find(page); at && at->page != until; at = model::find(at->next))
        keys += at->kind == model::Kind::quiz ? course::answer_keys(at->expected) : "<F10>";
    return keys;
}

TEST(CourseShell, KeepsTheQuizRecordAndSaysHowManyWereRightAtTheFirstTry) {
    const std::string work = make_temp_dir("shellquiz");
    const std::string state = work + "/student";
    const std::string record = state + "/quiz-record";
    std::filesystem::create_directories(state);
    write_cell_file(state, SHELL_CELL, model::page_before(320), SHELL_MEMORY);
    std::ofstream(record) << "damaged\n";   // read as an empty record

    // 320 wrong (F5), 10010 wrong (F1), 10030 right, then 340, 360 and 380
    // right, ESC on 392.
    const std::string to_392 = right_answers_to_the_end(330, 392);
    ShellRun first =
        run_shell(work, {"--state=" + state}, "<F10><F5><F10><F10><F1><F10><F10><F3><F10>" + to_392 + "<ESC>");
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.quizzes, (std::vector<std::string>{"quiz 320 16 4", "quiz 10010 1 16", "quiz 10030 4 4",
                                                       "quiz 340 8 8", "quiz 360 8 8", "quiz 380 1 1"}));
    EXPECT_EQ(first.out, "You will resume at page 392.\nquizzes right at the first try: 3 of 7\n");
    EXPECT_EQ(read_file(record), "1:crrr---\n");

    // Resumed at 392, the rest right on the way to the end.
    ShellRun second = run_shell(work, {"--state=" + state}, right_answers_to_the_end(392));
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.quizzes, (std::vector<std::string>{"quiz 680 4 4", "quiz 700 10 10", "quiz 720 3 3"}));
    EXPECT_EQ(second.out, "module completed\nquizzes right at the first try: 6 of 7\n");
    EXPECT_EQ(read_file(record), "1:crrrrrr\n");

    // A review after completing keeps the first tries; a wrong answer now
    // changes nothing.
    ShellRun review = run_shell(work, {"--state=" + state}, "<ESC>");
    EXPECT_EQ(review.out, "You will resume at page 10.\nquizzes right at the first try: 6 of 7\n");
    write_cell_file(state, SHELL_CELL, 340, SHELL_MEMORY);
    run_shell(work, {"--state=" + state}, "<F1><F10><ESC>");
    EXPECT_EQ(read_file(record), "1:crrrrrr\n");

    // Without a trace asked for, the shell reads one of its own and leaves none behind.
    write_cell_file(state, SHELL_CELL, 320, SHELL_MEMORY);
    std::filesystem::remove(record);
    ShellRun own = run_shell(work, {"--state=" + state}, course::answer_keys(4) + "<ESC>", "", false);
    EXPECT_EQ(own.out, "You will resume at page 320.\nquizzes right at the first try: 1 of 7\n");
    EXPECT_EQ(read_file(record), "1:r------\n");
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(state)) kept.push_back(entry.path().filename());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"PROGRESS.CEL", "quiz-record"})) << "no trace of the shell's own left";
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

TEST(CourseShell, BadStateFilesGetTheShellsOwnMessage) {
    struct Case {
        const char* name;
        const char* state;                // --state=, below the work folder
        const char* make;                 // what stands in its way, made by a shell command in the work folder
        std::vector<std::string> options;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {"an empty state folder name", "", "", {}, 2, "course-shell: --state needs a folder\n"},
        {"a state folder below a file", "file/student", "touch file", {}, 1,
         "course-shell: cannot make the state folder file/student\n"},
        {"a folder named PROGRESS.CEL", "student", "mkdir -p student/PROGRESS.CEL", {}, 1,
         "course-shell: student/PROGRESS.CEL is not a plain file; move it away to start afresh\n"},
        {"a link to a full device", "student", "mkdir student && ln -s /dev/full student/PROGRESS.CEL", {}, 1,
         "course-shell: student/PROGRESS.CEL is not a plain file; move it away to start afresh\n"},
        {"a pipe, which would hang the shell", "student", "mkdir student && mkfifo student/PROGRESS.CEL", {}, 1,
         "course-shell: student/PROGRESS.CEL is not a plain file; move it away to start afresh\n"},
        // acmodule's message has no line end of its own.
        {"acmodule refusing the launch", "student", "", {"--tag=ZZZ"}, 1,
         "permission denied\ncourse-shell: acmodule ended with status 1; your place is kept at page 10\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string work = make_temp_dir("shellbad");
        ASSERT_EQ(std::system(("cd " + quote(work) + " && true " + (*c.make ? "&& " : "") + c.make).c_str()), 0);
        std::vector<std::string> options = c.options;
        options.push_back(std::string("--state=") + c.state);
        ShellRun run = run_shell(work, options, "<F10><ESC>");
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.pages.empty());
        std::filesystem::remove_all(work);
    }
}

// A full disk, or a folder where the new record goes: the record is lost and
// said to be, the student is still told where the module resumes.
TEST(CourseShell, AQuizRecordThatCannotBeWrittenIsSaidAndThePlaceStillTold) {
    const std::string work = make_temp_dir("shellrecord");
    std::filesystem::create_directories(work + "/student/quiz-record.new");
    ShellRun run = run_shell(work, {"--state=student"}, "<F10><ESC>");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "course-shell: cannot write the quiz record student/quiz-record\n");
    EXPECT_EQ(run.out, "You will resume at page 20.\n");
    EXPECT_EQ(read_cell(work + "/student", SHELL_CELL), 20);
    std::filesystem::remove_all(work);
}

// A shell whose acmodule has a window (SDL's dummy driver) and so waits for
// the live keyboard once its script is used up.
pid_t start_windowed_shell(const std::string& work, const std::string& state, const std::string& keys) {
    return spawn_program({source_path("shell/course-shell"), "--acmodule=" + program_path("acmodule"),
                          std::string("--tag=") + ACMODULE_LAUNCH_TAG, "--state=" + state, "--keys=" + keys,
                          "--trace=" + work + "/trace.txt", "--snapshot=" + work + "/shots"},
                         work, {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}}, work + "/out.txt",
                         work + "/err.txt");
}

// Waits until the first shell's acmodule has shown `screens` screens.
bool shown(const std::string& work, size_t screens) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        size_t count = 0;
        std::istringstream lines(read_file(work + "/trace.txt"));
        for (std::string line; std::getline(lines, line);) count += line.rfind("snapshot ", 0) == 0;
        if (count >= screens) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

int exit_status(pid_t pid) {
    int raw = 0;
    if (waitpid(pid, &raw, 0) != pid) return -2;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(CourseShell, ASecondSessionOnTheSameStateIsRefused) {
    const std::string work = make_temp_dir("shelllock");
    const std::string state = work + "/student";
    pid_t first = start_windowed_shell(work, state, "<F10><F10>");
    ASSERT_GT(first, 0);
    ASSERT_TRUE(shown(work, 3)) << read_file(work + "/err.txt");
    const std::string second = work + "/second";
    std::filesystem::create_directory(second);
    ShellRun refused = run_shell(second, {"--state=" + state}, "<ESC>");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "course-shell: the module is already open (another course shell uses " + state + ")\n");
    EXPECT_TRUE(refused.pages.empty()) << "acmodule is not started";
    kill(first, SIGTERM);
    EXPECT_EQ(exit_status(first), 0);
    EXPECT_EQ(read_cell(state, SHELL_CELL), 30) << "the first session's place";
    ShellRun after = run_shell(second, {"--state=" + state}, "<ESC>");
    EXPECT_EQ(after.out, "You will resume at page 30.\n") << "the lock ends with the session";
    std::filesystem::remove_all(work);
}

// A quit signal to the shell reaches acmodule, which saves the place; the
// shell waits for it and reports as usual.
TEST(CourseShell, QuitSignalsGoOnToAcmodule) {
    for (int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal_number);
        const std::string work = make_temp_dir("shellsignal");
        const std::string state = work + "/student";
        pid_t shell = start_windowed_shell(work, state, "<F10><F10>");
        ASSERT_GT(shell, 0);
        ASSERT_TRUE(shown(work, 3)) << read_file(work + "/err.txt");
        kill(shell, signal_number);
        EXPECT_EQ(exit_status(shell), 0);
        EXPECT_EQ(read_file(work + "/out.txt"), "You will resume at page 30.\n");
        EXPECT_NE(read_file(work + "/trace.txt").find("cell write 30\n"), std::string::npos)
            << "acmodule ended before the shell";
        std::filesystem::remove_all(work);
    }
}

// acmodule killed outright: the shell says how it ended in its own words
// (no "Killed" line of bash's), and the place it had is kept.
TEST(CourseShell, AKilledAcmoduleIsReportedInTheShellsOwnWords) {
    const std::string work = make_temp_dir("shellkilled");
    const std::string state = work + "/student";
    pid_t shell = start_windowed_shell(work, state, "<F10>");
    ASSERT_GT(shell, 0);
    ASSERT_TRUE(shown(work, 2)) << read_file(work + "/err.txt");
    const std::string shell_task = "/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell);
    pid_t child = 0;
    std::istringstream children(read_file(shell_task + "/children"));
    for (pid_t pid = 0; children >> pid;)
        if (read_file("/proc/" + std::to_string(pid) + "/comm") == "acmodule\n") child = pid;
    ASSERT_GT(child, 0) << "the shell's acmodule";
    kill(child, SIGKILL);
    EXPECT_EQ(exit_status(shell), 137);
    EXPECT_EQ(read_file(work + "/err.txt"), "course-shell: acmodule ended with status 137; your place is kept at page 10\n");
    std::filesystem::remove_all(work);
}

// Traces of the shell's own naming that a killed shell left are removed at
// the next start; files of other names stay.
TEST(CourseShell, StaleRunTracesAreRemovedAtTheNextStart) {
    const std::string work = make_temp_dir("shellstale");
    const std::string state = work + "/student";
    std::filesystem::create_directories(state);
    std::ofstream(state + "/run-trace.Ab12Cd") << "page 10\n";
    std::ofstream(state + "/run-trace.notes") << "kept\n";
    std::ofstream(work + "/elsewhere") << "kept\n";
    std::filesystem::create_symlink(work + "/elsewhere", state + "/run-trace.Ln12Kx");
    ShellRun run = run_shell(work, {"--state=student"}, "<ESC>", "", false);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(state + "/run-trace.Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(state + "/run-trace.notes"));
    EXPECT_TRUE(std::filesystem::is_symlink(state + "/run-trace.Ln12Kx"));
    EXPECT_EQ(read_file(work + "/elsewhere"), "kept\n");
    size_t traces = 0;
    for (const auto& entry : std::filesystem::directory_iterator(state))
        traces += entry.path().filename().string().rfind("run-trace.", 0) == 0;
    EXPECT_EQ(traces, 2u) << "the run's own trace is gone too";
    std::filesystem::remove_all(work);
}

// ./run in a copy of the repository whose installer, build tool and shell
// are stand-ins: the shell starts in the caller's folder, where the relative
// paths of --keys=@FILE, --trace, --snapshot and --state belong.
TEST(RunCommand, StartsTheShellInTheCallersFolder) {
    const std::string work = make_temp_dir("runcommand");
    namespace fs = std::filesystem;
    for (const char* folder : {"repo/tools", "repo/shell", "repo/build", "bin", "caller"})
        fs::create_directories(work + "/" + folder);
    fs::copy_file(source_path("run"), work + "/repo/run");
    const struct {
        const char* path;
        const char* text;
    } files[] = {
        {"repo/tools/install-deps", "#!/bin/sh\nexit 0\n"},
        {"bin/cmake", "#!/bin/sh\nexit 0\n"},
        {"repo/shell/course-shell", "#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } >\"$(dirname \"$0\")/../called.txt\"\n"},
        {"repo/build/CMakeCache.txt", "ACMODULE_LAUNCH_TAG:STRING=XY9\n"},
    };
    for (const auto& file : files) {
        std::ofstream(work + "/" + file.path) << file.text;
        fs::permissions(work + "/" + file.path, fs::perms::owner_all, fs::perm_options::add);
    }
    const std::string command = "cd " + quote(work + "/caller") + " && PATH=" + quote(work + "/bin") +
                                ":\"$PATH\" ../repo/run --keys=@k.txt --trace=t.txt >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string repo = fs::canonical(work + "/repo").string();
    EXPECT_EQ(read_file(work + "/repo/called.txt"), fs::canonical(work + "/caller").string() + "\n--acmodule=" + repo +
                                                        "/build/bin/acmodule\n--tag=XY9\n--keys=@k.txt\n--trace=t.txt\n");
    fs::remove_all(work);
}

}  // namespace
