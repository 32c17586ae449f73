// tonweave's tables, sounds and pictures to take away: wave-table files read
// at start and written at the end, and the last plot as a WAV and a PNG.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/snapshot.h"
#include "platform/snapshot_test_support.h"

namespace {

// A folder of its own for each run, removed afterwards.
struct Folder {
    // The folder is made as the object is constructed. Keep a Folder as a local and do not copy
    // it, since each copy's destructor would remove the same path.
    std::string path = make_temp_dir("tonweave-tables");
    // This also runs when a failed ASSERT returns early from a test.
    ~Folder() { std::filesystem::remove_all(path); }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    void write(const std::string& name, const std::string& text) const {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a program is started on it. Binary mode keeps the text byte for byte.
        std::ofstream(path + "/" + name, std::ios::binary) << text;
    }
};

bool exists(const std::string& path) { return std::filesystem::exists(path); }

// This is exactly the layout the program writes, padding and comment line included, so a saved
// file can be compared as a whole. The row of zeros is the unused entry 2, which has to be there
// to keep the third wave in entry 3; the unused entries after the last wave are not written.
const char* const SAVED_TABLE =
    "tonweave-waves 1\n"
    "# frequency  amplitude  phase\n"
    "440          5          0\n"
    "0            0          0\n"
    "1320.5       2.25       90\n";

TEST(TonweaveTables, ATableReadAtStartIsWrittenBackTheSame) {
    // Ended with 99, and ended by running out of keys as a closed window is;
    // the table named with --table, and alone, as a file manager opens it.
    for (const char* table : {"--table=lesson.waves", "lesson.waves"}) {
        for (const char* keys : {"99\n", ""}) {
            // Each of the four runs gets a new folder, so a saved.waves from an earlier run cannot
            // pass for this one's.
            const Folder dir;
            dir.write("lesson.waves", SAVED_TABLE);
            const RunResult run = run_program("tonweave", {table, "--save-table=saved.waves"}, dir.path, keys);
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(read_file(dir / "saved.waves"), SAVED_TABLE) << table << ", keys: " << keys;
        }
    }
}

TEST(TonweaveTables, TheTableStartsFilledAndIsSavedAsItStandsAtTheEnd) {
    const Folder dir;
    dir.write("lesson.waves", SAVED_TABLE);
    // Entry 1 deleted, entry 2 given a wave, then a plot and 99.
    const RunResult run = run_program("tonweave", {"--table=lesson.waves", "--save-table=lesson.waves"}, dir.path,
                                      "1\n0\n2\n660\n1.5\n45\n0\n\n99\n");
    ASSERT_EQ(run.status, 0) << run.err;
    bool shown = false;
    // Entry 3 is in screen row 3 + 4 = 7, and its frequency is right-aligned in ten columns from
    // column 17: three blanks and 1320.50.
    for (const std::string& line : run.trace) shown |= line == "cells 7 17 \"   1320.50\"";
    EXPECT_TRUE(shown) << "entry 3 is on the first screen";
    EXPECT_EQ(read_file(dir / "lesson.waves"),
              "tonweave-waves 1\n"
              "# frequency  amplitude  phase\n"
              "0            0          0\n"
              "660          1.5        45\n"
              "1320.5       2.25       90\n");
    // Names containing ".new-" mark the temporary files used while saving; after a successful end
    // the folder must hold none.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos) << "no temporary file is left";
}

TEST(TonweaveTables, WhatCannotBeReadOrWrittenStopsTheProgramBeforeItStarts) {
    struct Case {
        std::vector<std::string> args;
        // Only the first line is compared, so whatever follows it on standard error may change
        // freely.
        std::string error;   // the first line of standard error
    };
    const Case cases[] = {
        {{"--table=missing.waves"}, "tonweave: cannot read missing.waves: there is no such file"},
        {{"--table=."}, "tonweave: cannot read .: it is a folder"},
        {{"--table=pipe.waves"}, "tonweave: cannot read pipe.waves: it is not a regular file"},
        {{"--table=bad.waves"}, "tonweave: bad.waves, line 4: the phase \"400\" is not a whole number from 0 to 360"},
        {{"--table=old.waves"},
         "tonweave: old.waves, line 1: not a wave table: the first line must be \"tonweave-waves 1\""},
        {{"--waves=440:5:0,880:5"},
         "tonweave: --waves: wave 2: a wave is three values, frequency:amplitude:phase, not \"880:5\""},
        {{"--waves=440:5:0", "--table=bad.waves"}, "tonweave: --table and --waves both fill the table: give one of them"},
        {{"--table="}, "tonweave: --table needs a file"},
        {{"bad.waves"}, "tonweave: bad.waves, line 4: the phase \"400\" is not a whole number from 0 to 360"},
        {{"--table=old.waves", "bad.waves"},
         "tonweave: the file bad.waves and --table both fill the table: give one of them"},
        {{"old.waves", "bad.waves"}, "tonweave: takes one table file, not a second: bad.waves"},
        {{"--save-table=no/such/folder.waves"},
         "tonweave: cannot write no/such/folder.waves: No such file or directory"},
        {{"--wav=."}, "tonweave: cannot write .: it is a folder"},
        {{"--plot=no/plot.png"}, "tonweave: cannot write no/plot.png: No such file or directory"},
        // A sound or a picture over a table, or over each other, would destroy it.
        {{"--table=lesson.waves", "--wav=lesson.waves"},
         "tonweave: --wav and --table name the same file, lesson.waves: give each its own"},
        {{"--save-table=new.waves", "--plot=./new.waves"},
         "tonweave: --plot and --save-table name the same file, ./new.waves: give each its own"},
        {{"--wav=sum.out", "--plot=link.out"}, "tonweave: --wav and --plot name the same file, sum.out: give each its own"},
    };
    // Each case gets the full set of files, whether it needs them or not, and a folder of its own,
    // so no case depends on what another left behind.
    for (const Case& c : cases) {
        const Folder dir;
        dir.write("bad.waves", "tonweave-waves 1\n# a comment\n440 5 0\n880 5 400\n");
        dir.write("old.waves", "440 5 0\n");
        dir.write("lesson.waves", SAVED_TABLE);
        // Opening a pipe for reading waits until somebody writes to it, and nobody does here. The
        // program has to look at the kind of file first, or the run would hang instead of failing.
        ASSERT_EQ(mkfifo((dir.path + "/pipe.waves").c_str(), 0600), 0);
        // The link points to sum.out, which does not exist yet. The two names must still be
        // recognised as one file, so comparing existing files would not be enough.
        std::filesystem::create_symlink("sum.out", dir / "link.out");
        const RunResult run = run_program("tonweave", c.args, dir.path, "99\n");
        // Status 2 stands for a start that was refused. The keys hold a 99, so a program that did
        // start would end by itself with another status rather than wait.
        EXPECT_EQ(run.status, 2) << c.error;
        // If there is no newline, find gives npos and substr returns the whole text, so the
        // comparison still works.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.error);
        EXPECT_TRUE(run.trace.empty()) << c.error << ": nothing started";
    }
}

// A teacher's link to a shared table leads to it still, and the table keeps
// who may read it.
TEST(TonweaveTables, ASavedTableFollowsALinkAndKeepsTheFilesMode) {
    const Folder dir;
    std::filesystem::create_directory(dir / "shared");
    dir.write("shared/lesson.waves", SAVED_TABLE);
    // chmod is not subject to the umask, so the mode is exactly 0640. It differs from the 0644
    // that a newly created file gets under the common umask 022, so a lost mode would show.
    ASSERT_EQ(chmod((dir / "shared/lesson.waves").c_str(), 0640), 0);
    // The target is relative to the folder that holds the link, not to the test's working
    // directory.
    std::filesystem::create_symlink("shared/lesson.waves", dir / "mine.waves");
    const RunResult run =
        run_program("tonweave", {"--table=mine.waves", "--save-table=mine.waves"}, dir.path, "1\n0\n99\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // Renaming a new file over the link itself would turn it into a regular file and leave the
    // shared table unchanged; this check and the next one catch the two halves of that.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "mine.waves"));
    EXPECT_EQ(read_file(dir / "shared/lesson.waves"),
              "tonweave-waves 1\n"
              "# frequency  amplitude  phase\n"
              "0            0          0\n"
              "0            0          0\n"
              "1320.5       2.25       90\n");
    struct stat info {};
    ASSERT_EQ(stat((dir / "shared/lesson.waves").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries and keeps the permissions with
    // the set-id and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // A temporary file could be left beside the link or beside the file it leads to, and the
    // iterator does not descend into subfolders, so both are searched.
    for (const char* folder : {"", "shared"})
        for (const auto& entry : std::filesystem::directory_iterator(dir / folder))
            EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos) << "a temporary file is left";
}

TEST(TonweaveTables, EveryExampleOpens) {
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(source_path("examples"))) {
        if (entry.path().extension() != ".waves") continue;
        ++examples;
        const Folder dir;
        const RunResult run = run_program("tonweave", {"--table=" + entry.path().string(), "--save-table=copy.waves"},
                                          dir.path, "99\n");
        EXPECT_EQ(run.status, 0) << entry.path() << ": " << run.err;
        // Written back without its comments, it reads in again.
        const RunResult again = run_program("tonweave", {"--table=copy.waves"}, dir.path, "99\n");
        EXPECT_EQ(again.status, 0) << entry.path() << ": " << again.err;
    }
    // Without a lower limit an empty folder or a changed extension would let the test succeed with
    // no example opened.
    EXPECT_GE(examples, 4);
}

struct Wav {
    std::string bytes;
    // Reads four bytes, lowest first: 44 AC 00 00 gives 0x44 + 0xAC * 256 = 44100. Each char goes
    // through uint8_t because a signed one from 0x80 up would spread its sign into the higher
    // bytes, and the upper two are widened before the shift so that it cannot overflow an int.
    uint32_t u32(size_t at) const {
        return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
    }
    uint16_t u16(size_t at) const {
        return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
    }
    // Sample data starts after the 44 bytes of header. The cast to int16_t restores the sign, so
    // FF FF reads as -1, and dividing by 32767 makes full scale 1. An odd byte at the end is left
    // out.
    std::vector<double> samples() const {
        std::vector<double> out;
        for (size_t at = 44; at + 1 < bytes.size(); at += 2) out.push_back(static_cast<int16_t>(u16(at)) / 32767.0);
        return out;
    }
};

// The amplitude of the component at `hz` (one bin of the Fourier transform).
double amplitude_at(const std::vector<double>& samples, double hz, double rate) {
    // Correlates the samples with a cosine and a sine and joins both sums, so the phase does not
    // matter. A sine of amplitude 0.5 sums to 0.5 * N / 2, and the factor 2 / N brings back 0.5.
    // Other components cancel only if all of them make whole cycles: over three seconds 440 Hz
    // makes 1320. The samples must not be empty, as their number is the divisor.
    double re = 0, im = 0;
    for (size_t n = 0; n < samples.size(); ++n) {
        const double angle = 2 * std::numbers::pi * hz * static_cast<double>(n) / rate;
        re += samples[n] * std::cos(angle);
        im += samples[n] * std::sin(angle);
    }
    return 2 * std::hypot(re, im) / static_cast<double>(samples.size());
}

TEST(TonweaveExport, TheWavHoldsTheLastPlottedSum) {
    struct Case {
        const char* waves;
        const char* keys;
        std::vector<std::pair<double, double>> peaks;   // Hz and amplitude (1 is full scale)
        std::vector<double> silent;                    // Hz where nothing sounds
    };
    // Amplitude 10 is full scale, so 5 and 2 give 0.5 and 0.2. The second case adds up to 10 + 10
    // + 5 = 25, which makes 10 / 25 = 0.4 and 5 / 25 = 0.2. Among the silent frequencies, 1320
    // belongs to the replaced entry 2 and would betray the first plot's sound.
    const Case cases[] = {
        // Plotted once, then entry 2 changed and plotted again: the file
        // holds the second table.
        {"440:5:0,1320:2:90", "0\n\n2\n660\n2\n90\n0\n\n99\n", {{440, 0.5}, {660, 0.2}}, {1320, 880, 550}},
        // Amplitudes adding up beyond 10 are scaled down together, as the sound is.
        {"300:10:0,900:10:45,1500:5:0", "0\n\n99\n", {{300, 0.4}, {900, 0.4}, {1500, 0.2}}, {600, 1200}},
    };
    for (const Case& c : cases) {
        const Folder dir;
        const RunResult run =
            run_program("tonweave", {std::string("--waves=") + c.waves, "--wav=sum.wav", "--mute"}, dir.path, c.keys);
        ASSERT_EQ(run.status, 0) << run.err;
        const Wav wav{read_file(dir / "sum.wav")};
        // Three seconds at 44100 samples of two bytes make 264600 bytes, and the header adds 44.
        // This is an ASSERT because the reads below index into the bytes unchecked.
        ASSERT_EQ(wav.bytes.size(), 44u + 3 * 44100 * 2) << c.waves;
        EXPECT_EQ(wav.bytes.substr(0, 4), "RIFF");
        // The RIFF size does not count its own field or the four letters before it, hence the 8.
        EXPECT_EQ(wav.u32(4), wav.bytes.size() - 8);
        EXPECT_EQ(wav.bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(wav.u32(16), 16u);
        EXPECT_EQ(wav.u16(20), 1u) << "integer PCM";
        EXPECT_EQ(wav.u16(22), 1u) << "mono";
        EXPECT_EQ(wav.u32(24), 44100u);
        // Bytes per second: 44100 frames of one channel with two bytes each, or 88200.
        EXPECT_EQ(wav.u32(28), 44100u * 2);
        EXPECT_EQ(wav.u16(32), 2u);
        EXPECT_EQ(wav.u16(34), 16u);
        EXPECT_EQ(wav.bytes.substr(36, 4), "data");
        EXPECT_EQ(wav.u32(40), 3u * 44100 * 2);

        const std::vector<double> samples = wav.samples();
        EXPECT_EQ(samples.front(), 0) << "it fades in";
        // 0.001 of full scale is less than 33 steps of the 16-bit range, so the end makes no
        // audible click.
        EXPECT_LT(std::fabs(samples.back()), 0.001) << "and out";
        // The fades take a little of each component's strength.
        for (const auto& [hz, amplitude] : c.peaks)
            EXPECT_NEAR(amplitude_at(samples, hz, 44100), amplitude * 0.993, 0.003) << c.waves << " at " << hz;
        for (double hz : c.silent) EXPECT_LT(amplitude_at(samples, hz, 44100), 0.002) << c.waves << " at " << hz;
    }
}

TEST(TonweaveExport, NothingIsWrittenUntilSomethingIsPlotted) {
    const Folder dir;
    // An empty plot command, and one with only a frequency below 0.999.
    const RunResult run =
        run_program("tonweave", {"--waves=0.5:5:0", "--wav=sum.wav", "--plot=plot.png"}, dir.path, "0\n99\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(exists(dir / "sum.wav"));
    EXPECT_FALSE(exists(dir / "plot.png"));
}

TEST(TonweaveExport, ThePictureIsThePlotAsAFourByThreeMonitorShowsIt) {
    struct Case {
        const char* adapter;
        // The height is three quarters of the screen's width: 640 gives 480 and 720 gives 540. The
        // 200, 350 or 348 screen rows are stretched to fill it, while the width stays as it is.
        int width, height;   // of the picture
        int left;            // the frame's left edge, in the picture
        int ink, background;
    };
    const Case cases[] = {
        {"vga", 640, 480, 100, 15, 9},
        {"ega", 640, 480, 100, 15, 9},
        {"cga", 640, 480, 100, 1, 0},
        {"hercules", 720, 540, 113, 1, 0},
    };
    for (const Case& c : cases) {
        const Folder dir;
        const RunResult run = run_program(
            "tonweave", {std::string("--adapter=") + c.adapter, "--waves=100:10:90", "--plot=plot.png", "--snapshot=shots"},
            dir.path, "0\n\n99\n");
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<uint8_t> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(pc::read_indexed_png(dir / "plot.png", pixels, width, height)) << c.adapter;
        ASSERT_EQ(width, c.width) << c.adapter;
        ASSERT_EQ(height, c.height) << c.adapter;
        auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; };
        // The frame's top and bottom edges lie where VGA has them, 124 and
        // 336 of 480 rows, to within the stretch of one screen row.
        std::vector<int> edges;
        // Notes each row where a run of ink begins in the frame's left column, that is, where the
        // pixel above is not ink or there is none. A gap in the edge would give a second start.
        for (int y = 0; y < height; ++y)
            if (at(c.left, y) == c.ink && (y == 0 || at(c.left, y - 1) != c.ink)) edges.push_back(y);
        ASSERT_EQ(edges.size(), 1u) << c.adapter << ": the left edge is one run";
        int bottom = edges[0];
        while (bottom + 1 < height && at(c.left, bottom + 1) == c.ink) ++bottom;
        // On hercules the top is expected at 124 * 540 / 480 = 139.5. The tolerance covers the
        // coarsest stretch, CGA, where one screen row fills 480 / 200 = 2.4 picture rows.
        EXPECT_NEAR(edges[0], 124.0 * height / 480, 2.5) << c.adapter;
        EXPECT_NEAR(bottom, 336.0 * height / 480, 2.5) << c.adapter;
        EXPECT_EQ(at(0, 0), c.background) << c.adapter;

        // Row by row it is the plot on the screen, each screen row repeated
        // as often as the stretch needs.
        std::vector<uint8_t> screen;
        int screen_width = 0, screen_height = 0;
        // The plot's snapshot is the first after the third mode was set
        // (start-up test, text mode, plot).
        std::string shot_path;
        int modes = 0;
        for (const std::string& line : run.trace) {
            if (line.rfind("mode ", 0) == 0) ++modes;
            if (modes == 3 && line.rfind("snapshot ", 0) == 0) {
                // Cuts "snapshot " and one more character from the front and one from the end,
                // which leaves the bare path, relative to the program's folder.
                shot_path = line.substr(10, line.size() - 11);
                break;
            }
        }
        ASSERT_FALSE(shot_path.empty()) << c.adapter;
        ASSERT_TRUE(pc::read_indexed_png(dir / shot_path, screen, screen_width, screen_height));
        // The rows are compared over the picture's width in both buffers, so this has to hold
        // before the loop starts.
        ASSERT_EQ(screen_width, width);
        // The screen row matched last. It is not reset between picture rows, so matches can only
        // move downwards, and it is not advanced after a match, so a screen row may serve several
        // picture rows in turn, two or three of them on CGA.
        int from = 0;
        for (int y = 0; y < height; ++y) {
            auto same_row = [&](int row) {
                return std::equal(pixels.begin() + y * width, pixels.begin() + (y + 1) * width,
                                  screen.begin() + row * width);
            };
            while (from < screen_height && !same_row(from)) ++from;
            // Reaching the end means that this picture row equals no screen row from the last
            // match on: it was blended, altered or out of order.
            ASSERT_LT(from, screen_height) << c.adapter << ": picture row " << y << " is no screen row in order";
        }
    }
}

}  // namespace
