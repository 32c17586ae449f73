// A start that cannot go on, from a menu: no terminal hears standard error,
// so the course shell puts its message into a message box as well, through
// acmodule's --message-box.  A stand-in acmodule notes how it was called.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

std::string quote(const std::string& text) { return "'" + text + "'"; }

struct Started {
    int status = -1;
    std::string err;
    std::string boxes;   // the stand-in's calls, one a line
};

// The shell started with no terminal (stdin and stderr not one), the
// stand-in acmodule in place of the real one, `options` after it.
Started start_shell(const std::string& work, const std::string& environment, const std::string& options,
                    bool box_expected) {
    const std::string fake = work + "/acmodule";
    std::ofstream(fake) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >>" << quote(work + "/calls") << "\n";
    std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
    // The shell reads the course description beside the program it starts.
    std::filesystem::copy_file(program_path("course.txt"), work + "/course.txt",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string command = "cd " + quote(work) + " && " + environment + " timeout -s KILL 60 " +
                                quote(source_path("shell/course-shell")) + " --acmodule=" + quote(fake) + " " +
                                options + " </dev/null >out.txt 2>err.txt; status=$?; wait; exit $status";
    Started started;
    const int raw = std::system(("sh -c " + quote(command)).c_str());
    if (raw != -1 && WIFEXITED(raw)) started.status = WEXITSTATUS(raw);
    started.err = read_file(work + "/err.txt");
    // The box is shown in the background: give it a moment to be called.
    for (int i = 0; i < (box_expected ? 50 : 5) && !std::filesystem::exists(work + "/calls"); ++i)
        std::system("sleep 0.1");
    started.boxes = std::filesystem::exists(work + "/calls") ? read_file(work + "/calls") : "";
    return started;
}

TEST(MessageBox, AShellStartThatCannotGoOnShowsItsMessageInABoxToo) {
    const std::string work = make_temp_dir("messagebox");
    std::ofstream(work + "/file") << "not a folder";
    const Started refused = start_shell(work, "DISPLAY=:99", "--state=file/student", true);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "course-shell: cannot make the state folder file/student\n");
    EXPECT_EQ(refused.boxes, "--message-box=course-shell: cannot make the state folder file/student\n");
    std::filesystem::remove_all(work);
}

TEST(MessageBox, NoBoxForAHeadlessRunOrWithoutADesktop) {
    struct Case {
        const char* name;
        const char* environment;
        const char* options;
    };
    const Case cases[] = {
        {"headless", "DISPLAY=:99", "--headless --state=file/student"},
        {"no display", "DISPLAY= WAYLAND_DISPLAY=", "--state=file/student"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string work = make_temp_dir("messagebox");
        std::ofstream(work + "/file") << "not a folder";
        const Started refused = start_shell(work, c.environment, c.options, false);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, "course-shell: cannot make the state folder file/student\n");
        EXPECT_EQ(refused.boxes, "");
        std::filesystem::remove_all(work);
    }
}

}  // namespace
