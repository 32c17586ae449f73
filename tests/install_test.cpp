// cmake --install of this build into a fresh prefix, then moved elsewhere:
// every file in its place, and the installed programs behave as the built
// ones, finding their fonts, driver files and window module from their own
// folder.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

// Adds the quotes without escaping anything, so the text must not contain a single quote itself.
std::string quote(const std::string& text) { return "'" + text + "'"; }

// Gives the command's exit status, or -1 when the shell could not be started or did not exit
// normally.
int shell(const std::string& command) {
    const int raw = std::system(command.c_str());
    return raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The install runs once for the whole suite, and the tests share its result through the static
// members. They only read the moved prefix and do their own writing in temporary folders.
class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        top_ = make_temp_dir("install");
        const std::string first = top_ + "/first";
        status_ = shell(quote(ACM_CMAKE) + " --install " + quote(ACM_BUILD_DIR) + " --prefix " + quote(first) +
                        " >" + quote(top_ + "/install.log") + " 2>&1");
        // Moving the tree leaves nothing at the prefix given to the install, so a program that
        // still looked for its files there would not find them. The parent folder must exist
        // before the rename, and after a failed install there may be nothing to move, in which
        // case fs::rename would throw.
        prefix_ = top_ + "/moved/elsewhere";
        fs::create_directories(top_ + "/moved");
        if (status_ == 0) fs::rename(first, prefix_);
    }
    static void TearDownTestSuite() { fs::remove_all(top_); }

    // A fatal failure here keeps the test body from running, so a failed install shows its log
    // instead of a string of missing files.
    void SetUp() override { ASSERT_EQ(status_, 0) << read_file(top_ + "/install.log"); }

    // Runs a command line in a fresh folder; its trace is trace.txt there.
    static RunResult run_in(const std::string& dir, const std::string& command) {
        // The command goes in unquoted because callers pass a whole command line with its parts
        // already quoted. The redirections are relative and so land in dir after the cd. The trace
        // is kept as one entry holding the whole file, not split into lines as run_program does,
        // so trace[0] exists even when no trace was written.
        RunResult run;
        run.status = shell("cd " + quote(dir) + " && timeout -s KILL 120 " + command + " </dev/null >out.txt 2>err.txt");
        run.out = read_file(dir + "/out.txt");
        run.err = read_file(dir + "/err.txt");
        run.trace.push_back(read_file(dir + "/trace.txt"));
        return run;
    }

    static std::string top_;
    static std::string prefix_;
    static int status_;
};

std::string Installed::top_;
std::string Installed::prefix_;
int Installed::status_ = -1;

TEST_F(Installed, EveryFileIsInItsPlace) {
    const std::vector<std::string> files = {
        "bin/acmodule", "bin/tonweave", "bin/acmodule-course",
        "share/acmodule/fonts/TMSRMN16.FON", "share/acmodule/fonts/xfonts-100dpi.copyright", "share/acmodule/course.txt",
        "share/acmodule/shell-messages/de.txt", "share/acmodule/shell-messages/es.txt",
        "share/tonweave/CGA.BGI", "share/tonweave/EGAVGA.BGI", "share/tonweave/HERC.BGI",
        "share/tonweave/examples/square-wave.waves",
        "share/man/man1/acmodule.1.gz", "share/man/man1/tonweave.1.gz", "share/man/man1/acmodule-course.1.gz",
        "share/applications/acmodule-course.desktop", "share/applications/tonweave.desktop",
        "share/metainfo/invalid.acmodule.course.metainfo.xml", "share/metainfo/invalid.acmodule.tonweave.metainfo.xml",
        "share/icons/hicolor/scalable/apps/acmodule-course.svg", "share/icons/hicolor/48x48/apps/tonweave.png",
        "share/icons/hicolor/256x256/apps/acmodule-course.png",
        "share/mime/packages/tonweave.xml",
        "share/doc/acmodule/copyright", "share/doc/acmodule/changelog.gz",
        "share/doc/acmodule/transcript/course.html", "share/doc/acmodule/transcript/page-140.png",
    };
    // EXPECT rather than ASSERT, so one run names every missing file.
    for (const std::string& file : files) EXPECT_TRUE(fs::is_regular_file(prefix_ + "/" + file)) << file;
    // The module's name is joined to the path as adjacent string literals, so the macro must
    // expand to a literal.
    EXPECT_TRUE(fs::is_regular_file(prefix_ + "/bin/" ACM_WINDOW_MODULE));
    for (const char* program : {"acmodule", "tonweave", "acmodule-course"})
        EXPECT_NE(fs::status(prefix_ + "/bin/" + program).permissions() & fs::perms::owner_exec, fs::perms::none)
            << program;
    EXPECT_NE(read_file(prefix_ + "/share/doc/acmodule/copyright").find("Tinos"), std::string::npos)
        << "the copyright carries the fonts' licences";
}

// The installed course shell and acmodule against the built acmodule: the
// same trace (fonts, text, pages) and the same progress.
TEST_F(Installed, TheInstalledCourseRunsAsTheBuiltOne) {
    const std::string keys = "<F10><F10><ESC>";
    const std::string built = make_temp_dir("built-run");
    // The address is segment times 16 plus offset, 32 * 16 + 16 = 528, matching the launch
    // argument below; 1024 bytes are enough to hold that word.
    write_cell_file(built, 32 * 16 + 16, 10, 1024);
    const RunResult expected = run_in(
        built, quote(program_path("acmodule")) + " --headless --trace=trace.txt --keys=" + quote(keys) + " " +
                   launch_argument(16, 32));
    // Without a good reference run there is nothing to compare with, so the test stops here.
    ASSERT_EQ(expected.status, 0) << expected.err;

    const std::string installed = make_temp_dir("installed-run");
    const std::string state = installed + "/state";
    // With XDG_STATE_HOME unset and HOME in the temporary folder, the progress lands under
    // .local/state there and not in the real user's home. No cell file is seeded for this run.
    const RunResult run = run_in(installed, "env -u XDG_STATE_HOME HOME=" + quote(installed) + " " +
                                                quote(prefix_ + "/bin/acmodule-course") +
                                                " --headless --trace=trace.txt --keys=" + quote(keys));
    EXPECT_EQ(run.status, 0) << run.err;
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(run.out.rfind("You will resume at page 30.\n", 0), 0u) << run.out;
    EXPECT_EQ(read_cell(installed + "/.local/state/acmodule", 32 * 16 + 16), 30);
    ASSERT_EQ(run.trace.size(), 1u);
    EXPECT_EQ(run.trace[0], expected.trace[0]);
    fs::remove_all(built);
    fs::remove_all(installed);
}

TEST_F(Installed, TheInstalledTonweavePlotsAsTheBuiltOne) {
    const std::string keys = "1<ENTER>440<ENTER>3<ENTER>0<ENTER>0<ENTER>";
    std::string traces[2];
    const std::string programs[2] = {program_path("tonweave"), prefix_ + "/bin/tonweave"};
    for (int i = 0; i < 2; ++i) {
        // A fresh folder for each run keeps the first program's trace from being read as the
        // second's.
        const std::string dir = make_temp_dir("tonweave-run");
        const RunResult run =
            run_in(dir, quote(programs[i]) + " --headless --trace=trace.txt --keys=" + quote(keys));
        EXPECT_EQ(run.status, 0) << run.err;
        traces[i] = run.trace[0];
        fs::remove_all(dir);
    }
    // Two missing traces would also be equal, so the built program's trace must first show some
    // real content.
    EXPECT_NE(traces[0].find("mode 18 640 480"), std::string::npos) << "the built tonweave plots";
    EXPECT_EQ(traces[1], traces[0]);
}

}  // namespace
