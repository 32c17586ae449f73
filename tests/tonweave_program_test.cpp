// tonweave as the user meets it: the entry screen, its prompts and refusals,
// the plot on each adapter, the graphics errors and the sound's trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "platform/snapshot.h"
#include "platform/snapshot_test_support.h"

namespace {

// One run of the program in a folder of its own, removed with the run.
struct TonweaveRun {
    RunResult result;
    // An empty string here means there is no folder to remove, which is how the destructor tells a
    // moved-from run from a live one.
    std::string dir;
    int snapshots = 0;   // how many the run wrote

    // Declaring the move constructor suppresses the implicit default one, and run_tonweave starts
    // from an empty run.
    TonweaveRun() = default;
    // Moving hands the folder over. A moved-from string may still hold its text, so the source's
    // dir is cleared explicitly; otherwise its destructor would delete the folder the new owner
    // still reads snapshots from.
    TonweaveRun(TonweaveRun&& other) noexcept
        : result(std::move(other.result)), dir(std::move(other.dir)), snapshots(other.snapshots) {
        other.dir.clear();
    }
    // Assigning would have to remove the folder the target already holds, so it is ruled out. The
    // declared move constructor rules out copies as well, and so a folder has one owner.
    TonweaveRun& operator=(TonweaveRun&&) = delete;
    ~TonweaveRun() {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
};

// Runs the program to its end on the given keys, where "\n" is Enter, and gathers what it left
// behind. The arguments are taken by value because the snapshot option is appended to them. When
// the keys run out the program quits, so the last snapshot shows the state those keys led to.
TonweaveRun run_tonweave(const std::string& keys, std::vector<std::string> args = {},
                 const std::string& driver_file_content = "") {
    TonweaveRun run;
    run.dir = make_temp_dir("tonweave");
    // Empty content means no driver file at all. The file has to be there before the program
    // starts, since the program runs in this folder.
    if (!driver_file_content.empty()) {
        std::ofstream file(run.dir + "/EGAVGA.BGI", std::ios::binary);
        file << driver_file_content;
    }
    args.push_back("--snapshot=" + run.dir);
    run.result = run_program("tonweave", args, run.dir, keys);
    // The count comes from the trace, and as snapshot files are numbered from 1 it is also the
    // number of the last one.
    run.snapshots = static_cast<int>(trace_events(run.result, "snapshot").size());
    return run;
}

std::string snapshot_name(const TonweaveRun& run, int number, const char* extension) {
    char name[16];
    // Numbers are padded to four digits, so 3 gives "/0003." and the extension is passed without
    // its dot. The longest int takes 11 characters, which with the slash, the dot and the end mark
    // still fits in 16.
    std::snprintf(name, sizeof name, "/%04d.", number);
    return run.dir + name + extension;
}

// The 25 lines of a text screen snapshot; the last one when number is 0.
std::vector<std::string> screen(const TonweaveRun& run, int number = 0) {
    std::vector<std::string> lines;
    std::ifstream file(snapshot_name(run, number ? number : run.snapshots, "txt"));
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    // Short or unreadable files are filled up with empty lines, so row() can index any row from 1
    // to 25.
    lines.resize(25);
    return lines;
}

// Screen row (from 1) without its trailing blanks.
std::string row(const std::vector<std::string>& lines, int number) {
    std::string line = lines[static_cast<size_t>(number - 1)];
    // On a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased and the result is empty.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// A snapshot as palette indexes, one byte per pixel, row after row: in a picture 640 wide, at(8,
// 1) reads element 648. at() checks no bounds, so tests assert the size before they read pixels.
struct Picture {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    int at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture picture(const TonweaveRun& run, int number = 0) {
    Picture shot;
    // A failed read is reported with EXPECT, because ASSERT returns without a value and cannot be
    // used in a function that returns one. The caller's own size check then stops the test.
    EXPECT_TRUE(pc::read_indexed_png(snapshot_name(run, number ? number : run.snapshots, "png"), shot.pixels,
                                     shot.width, shot.height));
    return shot;
}

bool traced(const TonweaveRun& run, const std::string& line) {
    // Whole lines are compared, so an expected line has to give the complete event with its
    // arguments. Use trace_events to collect events by their first word.
    return std::find(run.result.trace.begin(), run.result.trace.end(), line) != run.result.trace.end();
}

size_t beeps(const TonweaveRun& run) { return trace_events(run.result, "beep").size(); }

// Row 16 as row() returns it: leading blanks kept, trailing ones gone. What is typed shows up
// behind this text.
const char* const PROMPT = "    Which do you wish to change? (0=PLOT,22=CLEAR,99=STOP)";

TEST(TonweaveEntry, StartsWithAnEmptyTableOnBlueAboveARedBar) {
    const TonweaveRun run = run_tonweave("");
    ASSERT_EQ(run.result.status, 0);
    ASSERT_EQ(run.snapshots, 1);
    const std::vector<std::string> lines = screen(run);
    EXPECT_EQ(row(lines, 2), "    FREQUENCY SYNTHESIS PROGRAM");
    EXPECT_EQ(row(lines, 4), "    SINE#   FREQUENCY (0-20K)    AMPLITUDE (0-10)    PHASE (0-360)");
    for (int n = 1; n <= 10; ++n) {
        // The number is right-aligned in eight columns: seven blanks and a digit, or six blanks
        // and "10". Entry n stands in screen row n + 4, so the table fills rows 5 to 14.
        std::string number = n < 10 ? "       " + std::to_string(n) : "      10";
        EXPECT_EQ(row(lines, n + 4), number) << "only the number shows in row " << n;
    }
    EXPECT_EQ(row(lines, 16), PROMPT);

    const Picture shot = picture(run);
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 400);
    EXPECT_EQ(shot.at(0, 0), 1);
    // Character cells are 8 by 16 pixels here, so 24 * 16 + 8 = 392 is the middle of row 25. A
    // step of 7 falls on a different column of the cell each time, so a gap at any one cell column
    // would be noticed.
    for (int x = 0; x < 640; x += 7) EXPECT_EQ(shot.at(x, 24 * 16 + 8), 4) << "the bottom row is red, x " << x;
    int yellow = 0;
    // The title starts after four blanks, at pixel 4 * 8 = 32, and is 27 characters long. Pixel
    // rows 16 to 31 are screen row 2.
    for (int x = 32; x < 32 + 27 * 8; ++x)
        for (int y = 16; y < 32; ++y) yellow += shot.at(x, y) == 14;
    EXPECT_GT(yellow, 0) << "the title is yellow";
}

TEST(TonweaveEntry, HerculesDrawsTheTableOnTheBlackFullScreen) {
    const TonweaveRun run = run_tonweave("", {"--adapter=hercules"});
    ASSERT_EQ(run.result.status, 0);
    const Picture shot = picture(run);
    ASSERT_EQ(shot.width, 720);
    ASSERT_EQ(shot.height, 350);
    int lit = 0;
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 720; ++x) lit += shot.at(x, y) != 0;
    // Cells are 14 pixels high on this adapter, so the bottom row starts at 24 * 14 = 336. ASSERT
    // stops at the first wrong pixel instead of reporting up to 14 * 720 of them.
    for (int y = 24 * 14; y < 350; ++y)
        for (int x = 0; x < 720; ++x) ASSERT_EQ(shot.at(x, y), 0) << "no bar in the bottom row";
    EXPECT_GT(lit, 0);
    // The limit is a tenth of the screen, 25200 pixels. Text lights far fewer, while an inverted
    // screen would light far more.
    EXPECT_LT(lit, 720 * 350 / 10) << "lit text on black, not black on a lit screen";
    EXPECT_EQ(row(screen(run), 2), "    FREQUENCY SYNTHESIS PROGRAM");
}

TEST(TonweaveEntry, ValuesAreCheckedAndWrittenBack) {
    struct Case {
        const char* what;
        const char* keys;
        // One beep for each refused value; the prompt then takes the next line of the keys as a
        // new try.
        size_t beeps;
        // A cells event gives row and column, both from 1, and the text. A value accepted at a
        // prompt is written back right-aligned: ten columns from 26 for the frequency on row 17,
        // and from 25 for the amplitude on row 18.
        std::vector<std::string> traced;   // cells written, each must be in the trace
        const char* entry_row;             // row 5 of the table drawn last
    };
    // The values sit right at the limits. 20000 passes and 20000.01 does not; 0.999 is written
    // back rounded as 1.00, yet its table row stays empty. 65896 is 65536 + 360, so a phase cut to
    // 16 bits would turn into the valid 360; the expected beep proves that it is refused first.
    const Case cases[] = {
        {"zero deletes without asking more", "1\n440\n10\n45\n1\n0\n", 0,
         {"cells 17 26 \"      0.00\""}, "       1"},
        {"minus zero is written back without a sign", "1\n-0\n2\n440\n-0\n0\n", 0,
         {"cells 17 26 \"      0.00\"", "cells 18 25 \"      0.00\"", "cells 6 37 \"      0.00\""},
         "       1"},
        {"0.5 is asked through but not shown", "1\n0.5\n5\n45\n", 0,
         {"cells 18 5 \"Enter Amplitude #\"", "cells 19 5 \"Enter Phase #\""}, "       1"},
        {"0.999 is not shown", "1\n0.999\n5\n45\n", 0, {"cells 17 26 \"      1.00\""}, "       1"},
        {"the largest values", "1\n20000\n10\n360\n", 0, {},
         "       1          20000.00               10.00           360"},
        {"a frequency a hundredth too high, and -1", "1\n20000.01\n-1\n20000\n10\n360\n", 2,
         {"cells 17 26 \"  20000.00\""}, "       1          20000.00               10.00           360"},
        {"an amplitude above 10", "1\n440\n10.01\n10\n0\n", 1, {"cells 18 25 \"     10.00\""},
         "       1            440.00               10.00             0"},
        {"amplitudes below 0, by a hundredth and by one", "1\n440\n-0.01\n-1\n0\n0\n", 2,
         {"cells 18 25 \"      0.00\""}, "       1            440.00                0.00             0"},
        {"phases out of range or not whole", "1\n440\n1\n361\n-1\n45.5\n360\n", 3, {"cells 19 21 \"360\""},
         "       1            440.00                1.00           360"},
        {"words and hexadecimal are no numbers", "1\nnan\ninf\n-nan\n0x10\n1e999\n440\n2\n3\n", 5, {},
         "       1            440.00                2.00             3"},
        {"a phase that overflows 16 bits is no phase", "1\n440\n2\n65896\n3\n", 1, {},
         "       1            440.00                2.00             3"},
    };
    for (const Case& c : cases) {
        const TonweaveRun run = run_tonweave(c.keys);
        EXPECT_EQ(run.result.status, 0) << c.what;
        EXPECT_EQ(beeps(run), c.beeps) << c.what;
        if (c.beeps) {
            EXPECT_TRUE(traced(run, "beep 1000 250")) << c.what;
        }
        for (const std::string& line : c.traced) EXPECT_TRUE(traced(run, line)) << c.what << ": " << line;
        // Row 5 belongs to entry 1, which the cases edit first. Where the keys end after a
        // complete entry, the table has been drawn again and shows the stored values.
        EXPECT_EQ(row(screen(run), 5), c.entry_row) << c.what;
    }
}

TEST(TonweaveEntry, ZeroFrequencyAsksForNothingElse) {
    const TonweaveRun run = run_tonweave("1\n0\n");
    // The whole trace is searched, not just the last screen, because a prompt that was shown and
    // wiped again would only be found there.
    for (const std::string& line : run.result.trace)
        EXPECT_EQ(line.find("Enter Amplitude"), std::string::npos) << line;
    // The table is drawn anew, waiting for the next command.
    EXPECT_EQ(row(screen(run), 16), PROMPT);
    EXPECT_EQ(row(screen(run), 17), "");
}

TEST(TonweaveEntry, PromptsNumberTheEntry) {
    struct Case {
        const char* keys;
        const char* frequency;
        const char* amplitude;
        const char* phase;
    };
    // The frequency prompt pads the number to two places and the other two do not, so for entry 10
    // the amplitude moves one column to the right. The keys stop before a phase is given, which
    // leaves all three prompts on the last screen.
    const Case cases[] = {
        {"3\n440\n5\n", "    Enter Frequency # 3:     440.00", "    Enter Amplitude #3:       5.00",
         "    Enter Phase #3:"},
        {"10\n440\n5\n", "    Enter Frequency #10:     440.00", "    Enter Amplitude #10:       5.00",
         "    Enter Phase #10:"},
    };
    for (const Case& c : cases) {
        const TonweaveRun run = run_tonweave(c.keys);
        const std::vector<std::string> lines = screen(run);
        EXPECT_EQ(row(lines, 17), c.frequency) << c.keys;
        EXPECT_EQ(row(lines, 18), c.amplitude) << c.keys;
        EXPECT_EQ(row(lines, 19), c.phase) << c.keys;
    }
}

TEST(TonweaveEntry, TheCommandPromptRefusesSilently) {
    // 7 with a blank after it, 11, -1, an empty line and 65543 (7 beyond
    // 16 bits) are asked again; 7 after a blank edits entry 7.
    const TonweaveRun run = run_tonweave("7 \n11\n-1\n\n65543\n 7\n");
    EXPECT_EQ(beeps(run), 0u);
    const std::vector<std::string> lines = screen(run);
    // What was typed stays until typed over: " 7" over "65543".
    EXPECT_EQ(row(lines, 16), std::string(PROMPT) + "  7543");
    EXPECT_EQ(row(lines, 17), "    Enter Frequency # 7:");
    // The two are the start-up test and the text screen; a plot would add a third.
    EXPECT_EQ(trace_events(run.result, "mode").size(), 2u) << "nothing was plotted";
}

TEST(TonweaveEntry, CommandTwentyTwoEmptiesEveryRow) {
    // Two complete entries are stored first, so that the empty rows at the end are the work of 22
    // and not of a table that was empty all along.
    const TonweaveRun run = run_tonweave("1\n440\n10\n0\n2\n880\n5\n90\n22\n");
    const int before = run.snapshots - 2;   // the table before 22 was typed
    EXPECT_EQ(row(screen(run, before), 6), "       2            880.00                5.00            90");
    const std::vector<std::string> lines = screen(run);
    EXPECT_EQ(row(lines, 5), "       1");
    EXPECT_EQ(row(lines, 6), "       2");
}

TEST(TonweaveEntry, CommandNinetyNineEndsAtOnce) {
    const TonweaveRun run = run_tonweave("99\n1\n");
    EXPECT_EQ(run.result.status, 0);
    // The quit event marks the quit path. Its absence shows that 99 ended the run by itself, with
    // the key 1 still waiting unread.
    EXPECT_FALSE(traced(run, "quit"));
    EXPECT_FALSE(traced(run, "key '1'")) << "nothing is read after 99";
    // Running out of keys ends the same way, through the quit path.
    const TonweaveRun ended = run_tonweave("1\n440\n");
    EXPECT_EQ(ended.result.status, 0);
    EXPECT_TRUE(traced(ended, "quit"));
}

TEST(TonweavePlot, FrameAndCentreLineOnEveryAdapter) {
    struct Case {
        const char* adapter;
        int width, height;
        // The fields are named after the VGA coordinates, and each adapter scales them to its own
        // size, rounded. For hercules 100 * 720 / 640 = 112.5 becomes 113, and 124 * 348 / 480 =
        // 89.9 becomes 90.
        int x100, x530, y124, y230, y336;
        int ink, background;
    };
    const Case cases[] = {
        {"cga", 640, 200, 100, 530, 52, 96, 140, 1, 0},
        {"ega", 640, 350, 100, 530, 90, 168, 245, 15, 9},
        {"vga", 640, 480, 100, 530, 124, 230, 336, 15, 9},
        {"hercules", 720, 348, 113, 596, 90, 167, 244, 1, 0},
        {"mcga", 640, 480, 100, 530, 124, 230, 336, 1, 0},
        {"other", 1024, 768, 160, 848, 198, 368, 538, 15, 9},
    };
    for (const Case& c : cases) {
        // The keys end right after the plot command, so the last snapshot is the plot itself and
        // not the entry screen that Enter would bring back.
        const TonweaveRun run = run_tonweave("1\n440\n5\n0\n0\n", {std::string("--adapter=") + c.adapter});
        const Picture shot = picture(run);
        ASSERT_EQ(shot.width, c.width) << c.adapter;
        ASSERT_EQ(shot.height, c.height) << c.adapter;
        EXPECT_EQ(shot.at(0, 0), c.background) << c.adapter;
        for (int x : {c.x100, c.x530})
            for (int y : {c.y124, c.y336}) EXPECT_EQ(shot.at(x, y), c.ink) << c.adapter << " " << x << "," << y;
        // One pixel outside the left and the right edge must be background, which pins the frame
        // to the exact column.
        EXPECT_EQ(shot.at(c.x100 - 1, c.y124), c.background) << c.adapter;
        EXPECT_EQ(shot.at(c.x530 + 1, c.y336), c.background) << c.adapter;
        EXPECT_EQ(shot.at(c.x100, c.y230), c.ink) << c.adapter;
        EXPECT_EQ(shot.at(c.x100 + 2, c.y230), c.background) << c.adapter << ": the centre line is dotted";
    }
}

TEST(TonweavePlot, TheComponentsAndTheSumAreDrawnOnceEach) {
    // 100 Hz at phase 90 starts at the top of the frame; 200 Hz at phase 90
    // just below the centre line.  Their sum starts at 124 + 3 below the centre.
    const TonweaveRun run = run_tonweave("1\n100\n10\n90\n2\n200\n10\n90\n0\n\n");
    // The final Enter leaves the plot, so the plot is the last snapshot but one.
    const Picture plot = picture(run, run.snapshots - 1);
    ASSERT_EQ(plot.width, 640);
    // Column 101 is the first inside the frame, whose left edge at 100 is also drawn in colour 15
    // and would hide a missing sum. With the centre at row 230 the components lie 106 above and 3
    // below it, so the sum lies 103 above, at row 127.
    EXPECT_EQ(plot.at(101, 124), 4);
    EXPECT_EQ(plot.at(101, 233), 4);
    EXPECT_EQ(plot.at(101, 127), 15) << "the sum is white";
    // Enter goes back to the entry screen, drawn afresh.
    EXPECT_EQ(row(screen(run), 6), "       2            200.00               10.00            90");
}

TEST(TonweavePlot, TheSumSoundsFromTheLastPixelUntilEnter) {
    const char* keys = "1\n440\n10\n0\n2\n0.999\n5\n90\n3\n0.5\n5\n0\n0\n\n";
    const TonweaveRun run = run_tonweave(keys);
    const std::vector<std::string>& trace = run.result.trace;
    // The tone names the frequencies that sound. 0.999 is among them although the table does not
    // show it, and 0.5 is left out.
    auto tone = std::find(trace.begin(), trace.end(), "tone 440 0.999");
    ASSERT_NE(tone, trace.end());
    // The search starts two lines in to pass over the start-up test's identical mode line. If the
    // plot's line were missing, find would give end(), and the comparison below would fail as it
    // should.
    auto plot_mode = std::find(trace.begin() + 2, trace.end(), "mode 18 640 480");
    EXPECT_LT(plot_mode, tone) << "the sound starts once the picture is drawn";
    // rfind with position 0 can match only at the start, so this asks whether the line begins with
    // "snapshot ".
    EXPECT_EQ(std::next(tone)->rfind("snapshot ", 0), 0u) << "then the plot waits for Enter";

    const TonweaveRun muted = run_tonweave(keys, {"--mute"});
    EXPECT_TRUE(trace_events(muted.result, "tone").empty());
    EXPECT_TRUE(traced(muted, "mode 18 640 480"));
}

TEST(TonweavePlot, AnEmptyTableSwitchesNoGraphicsOn) {
    // The second set of keys stores a frequency of 0.5 and then plots: an entry too low to be
    // shown counts as no entry.
    for (const char* keys : {"0\n", "1\n0.5\n10\n0\n0\n"}) {
        const TonweaveRun run = run_tonweave(keys);
        // The start-up test alone sets a graphics mode.
        EXPECT_EQ(trace_events(run.result, "mode"),
                  (std::vector<std::string>{"mode 18 640 480", "mode 3 640 400"}))
            << keys;
        EXPECT_EQ(row(screen(run), 16), PROMPT) << keys;
    }
}

TEST(TonweavePlot, GraphicsErrorsAreReportedAtStartAndAtEveryPlot) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string driver_file;
        const char* at_start;
    };
    const Case cases[] = {
        {"no adapter", {"--adapter=none"}, "", "    Graphics error: Graphics hardware not detected"},
        {"a damaged driver file", {}, "ADRV\x01", "    Graphics error: Invalid device driver file (EGAVGA.BGI)"},
    };
    for (const Case& c : cases) {
        // The first Enter dismisses the error shown at start, the next lines fill entry 1, 0 asks
        // for the plot, and the last Enter leaves the plot's error. So snapshot 1 is the start
        // error, 2 the table, the last but one the plot's error, and the last the table again.
        const TonweaveRun run = run_tonweave("\n1\n440\n10\n0\n0\n\n", c.args, c.driver_file);
        EXPECT_EQ(run.result.status, 0) << c.what;
        EXPECT_EQ(row(screen(run, 1), 3), c.at_start) << c.what;
        EXPECT_EQ(row(screen(run, 2), 2), "    FREQUENCY SYNTHESIS PROGRAM") << c.what << ": then the table";
        // Every plot after such a failure finds no hardware.
        const std::vector<std::string> plot = screen(run, run.snapshots - 1);
        EXPECT_EQ(row(plot, 19), "    Graphics error: Graphics hardware not detected") << c.what;
        EXPECT_TRUE(trace_events(run.result, "tone").empty()) << c.what;
        EXPECT_EQ(row(screen(run), 5), "       1            440.00               10.00             0")
            << c.what << ": the table is kept";
    }
}

}  // namespace
