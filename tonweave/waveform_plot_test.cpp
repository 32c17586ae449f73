/*
 * Tests the drawing of sine components and their sum by way of calculated curve rows, pixels read
 * back from the picture and messages left on the text screen. The code under test keeps its state
 * in globals, so the fixture resets them and the platform layer around a test. A test that looks
 * at curves fills sine_table first and then runs find_lowest_frequency, because the time axis is
 * scaled to the lowest frequency in the table. draw() leaves the picture open for reading pixels,
 * while plot_waveforms() serves the cases where no picture may appear.
 */
#include "waveform_plot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>

#include "platform/graphics_driver.h"
#include "platform/keyboard.h"
#include "platform/raster.h"
#include "platform/textscreen.h"
#include "synthesizer.h"

namespace {

// Creates a new folder under the test temp directory and returns its path, or an empty string when
// mkdtemp fails. The caller has to remove the folder.
std::string make_folder(const char* tag) {
    std::string pattern = ::testing::TempDir() + "tw-" + tag + "-XXXXXX";
    // mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated copy
    // of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    return made ? made : "";
}

class WaveformPlot : public ::testing::Test {
protected:
    void SetUp() override {
        clear_sine_table();
        // One test leaves 99 here, a command that plots nothing.
        command_number = 0;
        plot_width = plot_height = 0;
        pc::clear_keyboard();
        pc::set_quit_handler(on_quit);
        pc::set_driver_folder(ACM_BIN_DIR);
        use(pc::Adapter::vga);
    }
    void TearDown() override {
        pc::close_graphics();
        pc::clear_keyboard();
        pc::set_quit_handler(nullptr);
        pc::set_driver_folder("");
    }
    // Reading a key the test did not script would end the program quietly.
    static void on_quit() {
        ADD_FAILURE() << "the key script ran out";
        // Leaves at once with status 1, skipping TearDown and the remaining tests, so the run
        // cannot pass for a success.
        std::_Exit(1);
    }
    static void type(const std::string& script) {
        std::vector<std::vector<pc::Key>> groups;
        std::string error;
        ASSERT_TRUE(pc::parse_key_script(script, groups, error)) << error;
        pc::set_key_script(groups);
    }
    // The adapter, and the start-up test that sets graph_driver, graph_mode
    // and the plot size for it.
    static void use(pc::Adapter adapter) {
        pc::set_adapter(adapter);
        // Cleared so that the values checked afterwards come from this adapter's start-up test and
        // not from the one before.
        graph_driver = graph_mode = 0;
        plot_width = plot_height = 0;
        check_graphics();
        // A failed ASSERT returns from this helper only; a test that called it carries on with its
        // next line.
        ASSERT_EQ(graph_error, 0) << pc::adapter_name(adapter);
    }
    // Entries are numbered from 1: n = 3 fills sine_table[2].
    static void set_entry(int n, double frequency, double amplitude, int16_t phase) {
        sine_table[n - 1] = SineEntry{frequency, amplitude, phase};
    }
    static void draw() {
        find_lowest_frequency();
        ASSERT_EQ(pc::init_graphics(graph_driver, graph_mode, ""), pc::GRAPHICS_OK);
        draw_waveforms();
    }
    static int16_t column_y(const SineEntry& entry, int16_t column) {
        // Screen rows grow downwards, hence the minus sign. Amplitude 10 is full height: on VGA
        // the peak lies 106 rows above the centre line at 230, on row 124, and amplitude 5 reaches
        // half as far.
        return curve_y(-(entry.amplitude / 10) * component_sine(entry, column));
    }
    // Row and column count from 1, but the cells are one array counted from 0, row after row: row
    // 19, column 1 is cell 18 * TEXT_COLUMNS.
    static std::string screen_row(int row, int from, int count) {
        std::string text;
        for (int column = from; column < from + count; ++column)
            text += static_cast<char>(pc::text_cells()[(row - 1) * pc::TEXT_COLUMNS + column - 1].ch);
        return text;
    }
};

TEST_F(WaveformPlot, FrameAndCentreLineScaleToEachAdapter) {
    struct Case {
        pc::Adapter adapter;
        int16_t x100, x101, x530, y124, y230, y336;
    };
    // The expected values are 640 x 480 positions scaled to the adapter's resolution and rounded
    // to the nearest pixel. Hercules, 720 x 348, turns x 100 into 112.5 and so 113, and y 124 into
    // 89.9 and so 90.
    const Case cases[] = {
        {pc::Adapter::cga, 100, 101, 530, 52, 96, 140},
        {pc::Adapter::ega, 100, 101, 530, 90, 168, 245},
        {pc::Adapter::vga, 100, 101, 530, 124, 230, 336},
        {pc::Adapter::hercules, 113, 114, 596, 90, 167, 244},
        {pc::Adapter::mcga, 100, 101, 530, 124, 230, 336},
        {pc::Adapter::other, 160, 162, 848, 198, 368, 538},
    };
    for (const Case& c : cases) {
        use(c.adapter);
        const char* name = pc::adapter_name(c.adapter);
        EXPECT_EQ(scale_x(100), c.x100) << name;
        EXPECT_EQ(scale_x(101), c.x101) << name;
        EXPECT_EQ(scale_x(530), c.x530) << name;
        EXPECT_EQ(scale_y(124), c.y124) << name;
        EXPECT_EQ(scale_y(230), c.y230) << name;
        EXPECT_EQ(scale_y(336), c.y336) << name;

        // The same positions in the drawn picture, with a curve that stays
        // clear of the frame's corners and the centre line's ends.
        set_entry(1, 100, 5, 0);
        draw();
        const int16_t ink = pc::video_config().colours == 2 ? 1 : 15;
        EXPECT_EQ(pc::get_pixel(c.x100, c.y124), ink) << name;
        EXPECT_EQ(pc::get_pixel(c.x100, c.y336), ink) << name;
        EXPECT_EQ(pc::get_pixel(c.x530, c.y124), ink) << name;
        EXPECT_EQ(pc::get_pixel(c.x530, c.y336), ink) << name;
        EXPECT_EQ(pc::get_pixel(c.x100, c.y230), ink) << name << ": the dotted line starts lit";
        EXPECT_NE(pc::get_pixel(static_cast<int16_t>(c.x100 + 2), c.y230), ink) << name << ": and has gaps";
        // This pixel and the next lie just outside two opposite corners, so a frame drawn one
        // pixel too large fails here.
        EXPECT_NE(pc::get_pixel(static_cast<int16_t>(c.x100 - 1), c.y124), ink) << name;
        EXPECT_NE(pc::get_pixel(c.x530, static_cast<int16_t>(c.y336 + 1)), ink) << name;
        pc::close_graphics();
    }
}

TEST_F(WaveformPlot, ColoursFollowTheGraphicsMode) {
    struct Case {
        int16_t mode;
        PlotColours colours;
    };
    const Case cases[] = {
        {0, {0, 15, 15, 15}}, {4, {0, 15, 15, 15}}, {1, {9, 15, 4, 15}},
        {2, {9, 15, 4, 15}},  {5, {9, 15, 4, 15}},
    };
    for (const Case& c : cases) {
        PlotColours colours = plot_colours(c.mode);
        EXPECT_EQ(colours.background, c.colours.background) << c.mode;
        EXPECT_EQ(colours.frame, c.colours.frame) << c.mode;
        EXPECT_EQ(colours.component, c.colours.component) << c.mode;
        EXPECT_EQ(colours.sum, c.colours.sum) << c.mode;
    }
}

TEST_F(WaveformPlot, AmplitudeTenReachesTheFrameEdgesForExactlyTheirColumns) {
    // A single entry is itself the lowest frequency, so one period fills the 430 columns whatever
    // its frequency, and both values must give the same rows.
    for (double frequency : {100.0, 5000.0}) {
        clear_sine_table();
        set_entry(1, frequency, 10, 0);
        find_lowest_frequency();
        std::set<int16_t> top, bottom, centre;
        for (int16_t j = 1; j <= PLOT_COLUMNS; ++j) {
            int16_t y = column_y(sine_table[0], j);
            if (y == 124) top.insert(j);
            if (y == 336) bottom.insert(j);
            if (y == 230) centre.insert(j);
            EXPECT_EQ(curve_y(sum_value(j)), y) << "the sum lies on the only curve, column " << j;
            EXPECT_GE(y, 124);
            EXPECT_LE(y, 336);
        }
        std::set<int16_t> top_columns, bottom_columns;
        // The crest lies between columns 107 and 108. Column 101 is 6.5 columns away and rises
        // 105.52 rows, which rounds to row 124; column 100 rises 105.36 and lands on 125. The
        // trough is the same half a period, 215 columns, later.
        for (int16_t j = 101; j <= 114; ++j) top_columns.insert(j);
        for (int16_t j = 316; j <= 329; ++j) bottom_columns.insert(j);
        EXPECT_EQ(column_y(sine_table[0], 1), 228) << frequency;
        EXPECT_EQ(top, top_columns) << frequency;
        EXPECT_EQ(bottom, bottom_columns) << frequency;
        EXPECT_EQ(centre, (std::set<int16_t>{215, 430})) << frequency;
    }
}

TEST_F(WaveformPlot, PhaseShiftsTheTimeAxisBeforeTheFrequencyRatio) {
    set_entry(1, 100, 10, 90);
    set_entry(2, 200, 10, 90);
    find_lowest_frequency();
    EXPECT_EQ(column_y(sine_table[0], 1), 124) << "100 Hz starts at the top";
    // The shift of 90 degrees is doubled along with the time: sin(2 * (2 * pi / 430 + pi / 2)) is
    // about -0.029, and 106 times that puts the curve 3 rows below 230.
    EXPECT_EQ(column_y(sine_table[1], 1), 233) << "200 Hz just below the centre";
    EXPECT_GT(column_y(sine_table[1], 20), column_y(sine_table[1], 1)) << "and goes downwards";
    // 200 Hz shifted by 90 degrees of 100 Hz is 200 Hz shifted by 180 degrees of its own.
    for (int16_t j = 1; j <= PLOT_COLUMNS; ++j) {
        double own_period = std::sin((j / 430.0) * 2 * 3.14159265358979323846 * 2 + 3.14159265358979323846);
        EXPECT_NEAR(component_sine(sine_table[1], j), own_period, 1e-9) << j;
    }
}

TEST_F(WaveformPlot, LowestFrequencyCountsFromJustBelowOneHertz) {
    struct Case {
        std::vector<double> frequencies;
        bool can_plot;
        double lowest;
    };
    // 1E11 is what lowest_frequency holds when no entry counts. Entries that are too low must be
    // passed over, not merely fail to count alone: 0.5 among 300, 200 and 0.999 leaves 0.999 as
    // the lowest.
    const Case cases[] = {
        {{}, false, 1E11},
        {{0.5}, false, 1E11},
        {{0.998, 0.00001}, false, 1E11},
        {{0.999}, true, 0.999},
        {{300, 0.5, 200, 0.999}, true, 0.999},
        {{20000}, true, 20000},
        {{5000, 100, 440}, true, 100},
    };
    for (const Case& c : cases) {
        // Cases differ in length. Without clearing, the 0.999 in entry 4 would survive into the
        // 20000 case and be found as its lowest.
        clear_sine_table();
        for (size_t i = 0; i < c.frequencies.size(); ++i) set_entry(static_cast<int>(i + 1), c.frequencies[i], 1, 0);
        find_lowest_frequency();
        EXPECT_EQ(can_plot, c.can_plot) << c.frequencies.size();
        EXPECT_EQ(lowest_frequency, c.lowest) << c.frequencies.size();
    }
}

TEST_F(WaveformPlot, ComponentsAreRedUnderTheWhiteSum) {
    set_entry(1, 100, 5, 0);
    set_entry(2, 300, 3, 0);
    draw();
    EXPECT_EQ(pc::get_pixel(0, 0), 9);
    EXPECT_EQ(pc::get_pixel(101, curve_y(sum_value(1))), 15);
    // A column where the first curve shows on its own.
    const int16_t j = 40;
    const int16_t y = column_y(sine_table[0], j);
    // Both checks make sure the pixel belongs to the first curve alone. In column 40 the
    // components lie on rows 201 and 199 and the sum on about 169.
    ASSERT_NE(y, column_y(sine_table[1], j));
    ASSERT_NE(y, curve_y(sum_value(j)));
    EXPECT_EQ(pc::get_pixel(100 + j, y), 4);
}

TEST_F(WaveformPlot, TenFullAmplitudesLeaveTheScreenAndAreClipped) {
    for (int n = 1; n <= 10; ++n) set_entry(n, 440, 10, 0);
    draw();
    EXPECT_EQ(curve_y(sum_value(1)), 215);
    EXPECT_EQ(pc::get_pixel(101, 215), 15);
    // Column 107 is next to the crest, where ten amplitudes add up to 1060 rows above the centre:
    // 230 - 1060 = -830.
    EXPECT_EQ(curve_y(sum_value(107)), -830);
    // Above the frame in that column nothing but the background: the sum
    // neither wrapped round nor was pulled back onto the screen.
    for (int16_t y = 0; y < 124; ++y) EXPECT_EQ(pc::get_pixel(207, y), 9) << y;
    // Rows 124 to 336 are left out, as the frame and the component curves have their own pixels
    // there.
    for (int16_t y = 337; y < 480; ++y) EXPECT_EQ(pc::get_pixel(207, y), 9) << y;
}

TEST_F(WaveformPlot, NothingToPlotMeansNoGraphicsAtAll) {
    for (double frequency : {0.0, 0.5, 0.998}) {
        set_entry(3, frequency, 10, 0);
        plot_waveforms();   // reads no key: the quit handler would fail the test
        EXPECT_TRUE(pc::video_config().text) << frequency;
    }
    // Now a frequency that can be plotted, so that only the command number can prevent the
    // picture.
    set_entry(3, 440, 10, 0);
    command_number = 99;
    plot_waveforms();
    EXPECT_TRUE(pc::video_config().text) << "command 99 plots nothing";
}

TEST_F(WaveformPlot, ADriverFileRemovedAfterStartUpFailsThePlot) {
    std::string folder = make_folder("cwd");
    std::string empty = make_folder("empty");
    {
        // The inner block closes both streams, which writes the copy out completely before the
        // start-up test looks for it.
        std::ifstream from(std::string(ACM_BIN_DIR) + "/EGAVGA.BGI", std::ios::binary);
        std::ofstream to(folder + "/EGAVGA.BGI", std::ios::binary);
        to << from.rdbuf();
    }
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    // With the driver folder empty, the copy in the current directory is the only driver file to
    // be found, so start-up succeeds and removing the copy afterwards makes the plot fail.
    pc::set_driver_folder(empty);
    use(pc::Adapter::vga);
    std::remove((folder + "/EGAVGA.BGI").c_str());

    set_entry(1, 440, 10, 0);
    pc::reset_text_screen();
    pc::clear_window();
    pc::move_cursor(1, 17);   // where the command prompt's Enter leaves it
    // Scripted once for both plots below; a read beyond these keys would end in on_quit.
    type("\n\n");
    plot_waveforms();
    EXPECT_EQ(graph_error, -3);
    EXPECT_EQ(graph_driver, -3);
    EXPECT_TRUE(pc::video_config().text);
    EXPECT_EQ(screen_row(19, 1, 63), "    Graphics error: Device driver file not found (EGAVGA.BGI)  ");
    // From now on every plot fails as if there were no graphics hardware.
    plot_waveforms();
    // The first failure left -3 in graph_driver. The second plot starts from that value, reports a
    // different error and leaves the driver number as it is, so the failure lasts.
    EXPECT_EQ(graph_error, -2);
    EXPECT_EQ(graph_driver, -3);
    EXPECT_EQ(screen_row(23, 1, 52), "    Graphics error: Graphics hardware not detected  ");

    // Go back before removing the folder, or later tests would run in a directory that no longer
    // exists. std::remove deletes a directory only when it is empty, which this one is since the
    // driver copy went.
    ASSERT_EQ(chdir(previous), 0);
    std::remove(folder.c_str());
    std::remove(empty.c_str());
}

}  // namespace
