// The stand-in course shell keeps one student's place across runs of
// acmodule: a new student starts at page 10, a halted run resumes where it
// stopped, and a completed module starts over.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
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

// The quizzes a "1:" record scores, from the course description beside acmodule.
std::vector<int16_t> record_one_quizzes() {
    std::istringstream lines(read_file(program_path("course.txt")));
    std::vector<int16_t> pages;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("record-1 ", 0) != 0) continue;
        std::istringstream numbers(line.substr(9));
        for (int page; numbers >> page;) pages.push_back(static_cast<int16_t>(page));
    }
    return pages;
}

// The quiz-record line the shell writes for a letter a main quiz, in order.
std::string stored_record(const std::string& letters) {
    const std::vector<int16_t> quizzes = model::main_quizzes();
    if (quizzes == record_one_quizzes()) return "1:" + letters + "\n";
    std::string line = "2:";
    for (size_t i = 0; i < quizzes.size(); ++i)
        line += (i ? "," : "") + std::to_string(quizzes[i]) + letters[i];
    return line + "\n";
}

std::string said_right(size_t right) {
    return "quizzes right at the first try: " + std::to_string(right) + " of " +
           std::to_string(model::main_quizzes().size()) + "\n";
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
         "module completed\n" + said_right(0), first},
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

std::string quiz_line(const model::Page& quiz, int chosen) {
    return "quiz " + std::to_string(quiz.page) + " " + std::to_string(chosen) + " " + std::to_string(quiz.expected);
}

// A walk from `page` up to `until` (to the end when 0): F10 on lessons, on a
// quiz the answer `answer` gives (the right one when it gives -1); the quiz
// lines it should trace are added to `traced`.
std::string walk(int16_t page, int16_t until, const std::function<int(const model::Page&)>& answer,
                 std::vector<std::string>& traced) {
    std::string keys;
    for (const model::Page* at = model::find(page); at && at->page != until;) {
        if (at->kind != model::Kind::quiz) {
            keys += "<F10>";
            at = model::find(at->next);
            continue;
        }
        const int given = answer(*at);
        const int chosen = given < 0 ? at->expected : given;
        keys += course::answer_keys(chosen);
        traced.push_back(quiz_line(*at, chosen));
        at = model::find(chosen == at->expected ? at->next : at->next_if_wrong);
    }
    return keys;
}

// A remedial quiz's answer counts for the main quiz whose chain it is on:
// for each main quiz in turn, a wrong first answer and then a right one on
// the first remedial quiz of its chain leave that quiz's letter "c" and
// every other letter "-".  The quizzes come from the page graph, so the
// test holds whatever the course's quiz pages are.
TEST(CourseShell, ARemedialQuizCountsForTheMainQuizOfItsChain) {
    const std::vector<int16_t> main_quizzes = model::main_quizzes();
    ASSERT_GT(main_quizzes.size(), 1u);
    const std::string work = make_temp_dir("shellchain");
    const std::string state = work + "/student";
    for (size_t topic = 0; topic < main_quizzes.size(); ++topic) {
        const model::Page* quiz = model::find(main_quizzes[topic]);
        SCOPED_TRACE("quiz " + std::to_string(quiz->page));
        // Nothing marked is wrong; then on through the chain to its first quiz.
        std::string keys = "<F10>";
        const model::Page* at = model::find(quiz->next_if_wrong);
        for (int steps = 0; at && at->kind != model::Kind::quiz && steps < 50; ++steps) {
            keys += "<F10>";
            at = model::find(at->next);
        }
        ASSERT_NE(at, nullptr);
        keys += course::answer_keys(at->expected) + "<ESC>";
        std::filesystem::remove_all(state);
        std::filesystem::create_directories(state);
        write_cell_file(state, SHELL_CELL, quiz->page, SHELL_MEMORY);
        const ShellRun run = run_shell(work, {"--state=" + state}, keys);
        EXPECT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.quizzes.size(), 2u);
        EXPECT_EQ(run.quizzes[1].rfind("quiz " + std::to_string(at->page) + " ", 0), 0u) << run.quizzes[1];
        std::string letters(main_quizzes.size(), '-');
        letters[topic] = 'c';
        EXPECT_EQ(read_file(state + "/quiz-record"), stored_record(letters));
    }
    std::filesystem::remove_all(work);
}

// The first main quiz wrong, its remedial quizzes wrong but the last one, the
// next main quizzes right up to the middle one (ESC two pages after it), and
// later the rest: the record
// and the count follow the main quizzes of the page graph.
TEST(CourseShell, KeepsTheQuizRecordAndSaysHowManyWereRightAtTheFirstTry) {
    const std::string work = make_temp_dir("shellquiz");
    const std::string state = work + "/student";
    const std::string record = state + "/quiz-record";
    const std::vector<int16_t> quizzes = model::main_quizzes();
    ASSERT_GE(quizzes.size(), 2u);
    const size_t half = (quizzes.size() + 1) / 2;
    const model::Page& first_quiz = *model::find(quizzes[0]);
    std::vector<int16_t> remedial;
    for (int16_t page : model::remedial_chain(first_quiz.page))
        if (model::find(page)->kind == model::Kind::quiz) remedial.push_back(page);
    ASSERT_FALSE(remedial.empty());
    std::filesystem::create_directories(state);
    write_cell_file(state, SHELL_CELL, model::page_before(first_quiz.page), SHELL_MEMORY);

    // ESC on the page after a quiz's answer keeps the quiz: the walk halts one page further.
    const int16_t left_at = model::find(model::find(quizzes[half - 1])->next)->next;
    std::vector<std::string> traced;
    const std::string keys = walk(model::page_before(first_quiz.page), left_at, [&](const model::Page& quiz) {
        const bool wrong = quiz.page == first_quiz.page || (quiz.page >= 10000 && quiz.page != remedial.back());
        return wrong ? model::wrong_answer(quiz) : -1;
    }, traced);
    ShellRun first = run_shell(work, {"--state=" + state}, keys + "<ESC>");
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.quizzes, traced);
    EXPECT_EQ(first.out, "You will resume at page " + std::to_string(left_at) + ".\n" + said_right(half - 1));
    const std::string halfway = "c" + std::string(half - 1, 'r') + std::string(quizzes.size() - half, '-');
    EXPECT_EQ(read_file(record), stored_record(halfway));

    // Resumed there, the rest right on the way to the end.
    traced.clear();
    ShellRun second = run_shell(work, {"--state=" + state}, walk(left_at, 0, [](const model::Page&) { return -1; },
                                                                 traced));
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.quizzes, traced);
    EXPECT_EQ(second.out, "module completed\n" + said_right(quizzes.size() - 1));
    const std::string ended = "c" + std::string(quizzes.size() - 1, 'r');
    EXPECT_EQ(read_file(record), stored_record(ended));

    // A review after completing keeps the first tries; a wrong answer now
    // changes nothing.
    ShellRun review = run_shell(work, {"--state=" + state}, "<ESC>");
    EXPECT_EQ(review.out, "You will resume at page 10.\n" + said_right(quizzes.size() - 1));
    write_cell_file(state, SHELL_CELL, quizzes[1], SHELL_MEMORY);
    run_shell(work, {"--state=" + state}, course::answer_keys(model::wrong_answer(*model::find(quizzes[1]))) + "<ESC>");
    EXPECT_EQ(read_file(record), stored_record(ended));

    // Without a trace asked for, the shell reads one of its own and leaves none behind.
    write_cell_file(state, SHELL_CELL, first_quiz.page, SHELL_MEMORY);
    std::filesystem::remove(record);
    ShellRun own = run_shell(work, {"--state=" + state}, course::answer_keys(first_quiz.expected) + "<ESC>", "", false);
    EXPECT_EQ(own.out, "You will resume at page " + std::to_string(first_quiz.page) + ".\n" + said_right(1));
    EXPECT_EQ(read_file(record), stored_record("r" + std::string(quizzes.size() - 1, '-')));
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

// What a file holds, byte for byte, and whether it is still there.
std::string held(const std::string& path) {
    return std::filesystem::exists(path) ? read_file(path) : "(gone)";
}

// A record the shell cannot read or does not know is the student's earlier
// answers: it is said in the shell's words and left as it is, acmodule is not
// started, the place stays, and the shell ends with status 1.
TEST(CourseShell, AQuizRecordItCannotReadIsNeverReplaced) {
    struct Case {
        const char* name;
        const char* make;   // shell commands in the state folder, as the student
        const char* err;
    };
    const Case cases[] = {
        {"a folder", "mkdir quiz-record && touch quiz-record/kept",
         "course-shell: the quiz record student/quiz-record is a folder; move it away to start the record afresh\n"},
        {"a pipe", "mkfifo quiz-record",
         "course-shell: the quiz record student/quiz-record is not a plain file; move it away to start the record "
         "afresh\n"},
        {"unknown content", "printf 'damaged\\n' >quiz-record",
         "course-shell: student/quiz-record is not a quiz record this shell knows; it is left as it is (move it away "
         "to start the record afresh)\n"},
        {"a record of six letters", "printf '1:ww----\\n' >quiz-record",
         "course-shell: student/quiz-record is not a quiz record this shell knows; it is left as it is (move it away "
         "to start the record afresh)\n"},
        {"a later version", "printf '3:320r\\n' >quiz-record",
         "course-shell: student/quiz-record is not a quiz record this shell knows; it is left as it is (move it away "
         "to start the record afresh)\n"},
        {"two records", "printf '1:ww-----\\n1:rr-----\\n' >quiz-record",
         "course-shell: student/quiz-record is not a quiz record this shell knows; it is left as it is (move it away "
         "to start the record afresh)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string work = make_temp_dir("shellunread");
        const std::string state = work + "/student";
        std::filesystem::create_directories(state);
        write_cell_file(state, SHELL_CELL, 340, SHELL_MEMORY);
        ASSERT_EQ(std::system(("cd " + quote(state) + " && " + c.make).c_str()), 0);
        const std::string before = std::filesystem::is_regular_file(state + "/quiz-record")
                                       ? read_file(state + "/quiz-record") : "";
        ShellRun run = run_shell(work, {"--state=student"}, course::answer_keys(8) + "<ESC>");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.pages.empty()) << "acmodule is not started";
        EXPECT_EQ(read_cell(state, SHELL_CELL), 340);
        if (std::filesystem::is_regular_file(state + "/quiz-record")) {
            EXPECT_EQ(read_file(state + "/quiz-record"), before);
        }
        EXPECT_EQ(std::filesystem::is_directory(state + "/quiz-record"), std::string(c.name) == "a folder");
        EXPECT_FALSE(std::filesystem::exists(state + "/quiz-record.new"));
        std::filesystem::remove_all(work);
    }
}

// A record left by "sudo ./run", unreadable to the student: kept, and the
// shell says whose it is.  As root the shell runs as nobody to be the student.
TEST(CourseShell, AQuizRecordTheStudentMayNotReadIsKept) {
    const std::string work = make_temp_dir("shellowner");
    const std::string state = work + "/student";
    std::filesystem::create_directories(state);
    write_cell_file(state, SHELL_CELL, 340, SHELL_MEMORY);
    std::ofstream(state + "/quiz-record") << "1:ww-----\n";
    std::string as_student;
    if (geteuid() == 0) {
        ASSERT_EQ(std::system(("chown -R nobody: " + quote(work) + " && chown root: " + quote(state + "/quiz-record") +
                               " && chmod 600 " + quote(state + "/quiz-record")).c_str()), 0);
        as_student = "setpriv --reuid=nobody --regid=nogroup --clear-groups";
    } else {
        std::filesystem::permissions(state + "/quiz-record", std::filesystem::perms::none);
    }
    ShellRun run = run_shell(work, {"--state=student"}, course::answer_keys(8) + "<ESC>", as_student);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("course-shell: you may not read the quiz record student/quiz-record (it belongs to ", 0), 0u)
        << run.err;
    EXPECT_NE(run.err.find("); it is left as it is\n"), std::string::npos) << run.err;
    if (geteuid() == 0) {
        EXPECT_NE(run.err.find("(it belongs to root)"), std::string::npos) << run.err;
    }
    EXPECT_TRUE(run.pages.empty());
    EXPECT_EQ(read_cell(state, SHELL_CELL), 340);
    std::filesystem::permissions(state + "/quiz-record", std::filesystem::perms::owner_read);
    EXPECT_EQ(read_file(state + "/quiz-record"), "1:ww-----\n");
    std::filesystem::remove_all(work);
}

// Windows line ends, a lone carriage return and a missing last line end
// are the same record: the first two quizzes of a "1:" record wrong at the
// first try.  Another quiz answered right is added to it.
TEST(CourseShell, AQuizRecordReadsWhateverItsLineEnds) {
    const std::vector<int16_t> old = record_one_quizzes();
    ASSERT_GE(old.size(), 2u);
    std::string letters;
    int16_t answered = 0;
    for (int16_t quiz : model::main_quizzes()) {
        const bool wrong = quiz == old[0] || quiz == old[1];
        if (!wrong && !answered) answered = quiz;
        letters += wrong ? 'w' : quiz == answered ? 'r' : '-';
    }
    ASSERT_NE(answered, 0);
    for (const char* stored : {"1:ww-----\r\n", "1:ww-----", "1:ww-----\r", "1:ww-----\n\n"}) {
        SCOPED_TRACE(stored);
        const std::string work = make_temp_dir("shellcrlf");
        const std::string state = work + "/student";
        std::filesystem::create_directories(state);
        write_cell_file(state, SHELL_CELL, answered, SHELL_MEMORY);
        std::ofstream(state + "/quiz-record") << stored;
        ShellRun run =
            run_shell(work, {"--state=student"}, course::answer_keys(model::find(answered)->expected) + "<ESC>");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "You will resume at page " + std::to_string(answered) + ".\n" + said_right(1));
        EXPECT_EQ(read_file(state + "/quiz-record"), stored_record(letters));
        std::filesystem::remove_all(work);
    }
}

// A stand-in for acmodule in a folder of its own, with a course description
// beside it: it runs the shell commands of `act` beside it ($trace is its
// trace) and ends with status 0, leaving the cell as it was.
std::string stand_in(const std::string& folder, const std::string& description) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/acmodule") << "#!/bin/sh\n"
                                           "for arg; do case $arg in --trace=*) trace=${arg#--trace=} ;; esac; done\n"
                                           ". \"$(dirname \"$0\")/act\"\n";
    std::filesystem::permissions(folder + "/acmodule", std::filesystem::perms::owner_all);
    std::ofstream(folder + "/course.txt") << description;
    return folder + "/acmodule";
}

void act(const std::string& program, const std::string& commands) {
    std::ofstream(std::filesystem::path(program).parent_path() / "act") << commands << "\n";
}

// A course description of the module's seven quizzes as they stand, so
// that the stand-in tests hold whatever the built course becomes.
const char* const SEVEN_QUIZZES =
    "acmodule-course 1\n"
    "first 10\n"
    "last 760\n"
    "main 320 5 capacitor impedance\n"
    "main 340 5 inductor impedance\n"
    "main 360 5 capacitor crossover frequency\n"
    "main 380 5 inductor crossover frequency\n"
    "main 680 4 harmonics\n"
    "main 700 4 pink and white noise\n"
    "main 720 4 transients\n"
    "remedial 10010 320 5 capacitor impedance\n"
    "remedial 10030 320 5 capacitor impedance\n"
    "remedial 11010 340 5 inductor impedance\n"
    "remedial 11030 340 5 inductor impedance\n"
    "remedial 12010 360 5 capacitor crossover frequency\n"
    "remedial 13010 380 5 inductor crossover frequency\n"
    "remedial 14010 680 4 harmonics\n"
    "remedial 15010 700 4 pink and white noise\n"
    "remedial 16010 720 5 transients\n"
    "record-1 320 340 360 380 680 700 720\n";

// The course description with `line` put after the line that starts with
// `after`, or with the line that starts with `line` taken out when `after`
// is empty.
std::string edited(std::string description, const std::string& after, const std::string& line) {
    if (after.empty()) {
        const size_t at = description.find("\n" + line) + 1;
        return description.erase(at, description.find('\n', at) - at + 1);
    }
    const size_t at = description.find('\n', description.find("\n" + after) + 1) + 1;
    return description.insert(at, line + "\n");
}

// The course description says which quizzes count; a record kept before a
// quiz was added, or taken out, reads as it was meant: each letter stays
// with its quiz.  While the main quizzes are those of a "1:" record the
// shell writes that form, so an earlier shell still reads it.
TEST(CourseShell, ARecordKeptBeforeAQuizWasAddedOrTakenOutKeepsItsMeaning) {
    const std::string work = make_temp_dir("shellcourse");
    const std::string state = work + "/student";
    const std::string record = state + "/quiz-record";
    const std::string seven = SEVEN_QUIZZES;
    std::filesystem::create_directories(state);
    std::ofstream(record) << "1:wr-----\n";   // 320 wrong, 340 right

    const std::string added = edited(edited(seven, "main 320 ", "main 330 4 resonance"),
                                     "remedial 10030 ", "remedial 10050 330 4 resonance");
    const std::string with_330 = stand_in(work + "/added", added);
    act(with_330, "printf 'quiz 330 2 2\\nquiz 10010 4 4\\nquiz 999 1 1\\n' >\"$trace\"");
    ShellRun first = run_shell(work, {"--state=student", "--acmodule=" + with_330}, "");
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "You will resume at page 10.\nquizzes right at the first try: 2 of 8\n");
    EXPECT_EQ(held(record), "2:320c,330r,340r,360-,380-,680-,700-,720-\n");

    const std::string without_340 = stand_in(
        work + "/taken-out",
        edited(edited(edited(added, "", "main 340 "), "", "remedial 11010 "), "", "remedial 11030 "));
    act(without_340, "printf 'quiz 11030 16 16\\nquiz 360 1 8\\n' >\"$trace\"");
    ShellRun second = run_shell(work, {"--state=student", "--acmodule=" + without_340}, "");
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, "You will resume at page 10.\nquizzes right at the first try: 1 of 7\n");
    EXPECT_EQ(held(record), "2:320c,330r,360w,380-,680-,700-,720-\n");

    // Back to the seven quizzes: the "1:" form again, 340 not answered.
    const std::string as_before = stand_in(work + "/seven", seven);
    act(as_before, ": >\"$trace\"");
    ShellRun third = run_shell(work, {"--state=student", "--acmodule=" + as_before}, "");
    EXPECT_EQ(third.status, 0) << third.err;
    EXPECT_EQ(held(record), "1:c-w----\n");
    EXPECT_EQ(third.out, "You will resume at page 10.\nquizzes right at the first try: 0 of 7\n");
    std::filesystem::remove_all(work);
}

// A trace the shell cannot read after the run (an input/output error) is
// said: the record is not updated and the shell ends with status 1.
TEST(CourseShell, ATraceThatCannotBeReadIsSaid) {
    const std::string work = make_temp_dir("shelltrace");
    const std::string program = stand_in(work + "/course", SEVEN_QUIZZES);
    std::filesystem::create_directories(work + "/student");
    std::ofstream(work + "/student/quiz-record") << "1:ww-----\n";
    act(program, "ln -sf /proc/self/mem \"$trace\"");
    ShellRun run = run_shell(work, {"--state=student", "--acmodule=" + program}, "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "course-shell: cannot read acmodule's trace " + work + "/trace.txt; the quiz record is not "
                       "updated\n");
    EXPECT_EQ(run.out, "You will resume at page 10.\nquizzes right at the first try: 0 of 7\n");
    EXPECT_EQ(held(work + "/student/quiz-record"), "1:ww-----\n");
    EXPECT_EQ(read_cell(work + "/student", SHELL_CELL), 10);
    std::filesystem::remove_all(work);
}

// A quiz record made a folder while the module runs (acmodule runs in the
// state folder) does not swallow the new record: it is said, and nothing is
// put into the folder.
TEST(CourseShell, AQuizRecordThatBecameAFolderDuringTheRunIsSaid) {
    const std::string work = make_temp_dir("shellbecame");
    const std::string program = stand_in(work + "/course", SEVEN_QUIZZES);
    act(program, "printf 'quiz 320 4 4\\n' >\"$trace\" && mkdir quiz-record");
    ShellRun run = run_shell(work, {"--state=student", "--acmodule=" + program}, "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "course-shell: cannot write the quiz record student/quiz-record\n");
    EXPECT_TRUE(std::filesystem::is_empty(work + "/student/quiz-record"));
    EXPECT_FALSE(std::filesystem::exists(work + "/student/quiz-record.new"));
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
