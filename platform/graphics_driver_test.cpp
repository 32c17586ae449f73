/*
 * Tests the graphics layer through its public functions, with real driver files in temporary
 * folders and pixels read back from the raster module. The fixture gives each test two fresh
 * folders, one passed as the path to init_graphics and one registered as the driver folder, and
 * starts it on a VGA adapter. The tests write files with the module's own encoder, or damage them,
 * then check result codes, the driver variable, the video mode or the screen. Adapter, language
 * and graphics state belong to the process, so a test that changes them relies on SetUp, TearDown
 * or its own last lines to put them back.
 */
#include "graphics_driver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "language.h"
#include "raster.h"
#include "trace.h"

namespace {

// The order matters: the round-trip test expects the VGA row at index 1, and its flipped byte 7
// falls in the EGA row.
const std::vector<pc::DriverMode> ega_vga_modes = {
    {pc::DRIVER_EGA, 1, pc::MODE_EGA_HI, 16, 640, 350},
    {pc::DRIVER_VGA, 2, pc::MODE_VGA_HI, 16, 640, 480},
};
const std::vector<pc::DriverMode> cga_modes = {
    {pc::DRIVER_CGA, 4, pc::MODE_CGA_HI, 2, 640, 200},
    {pc::DRIVER_MCGA, 5, pc::MODE_MCGA_HI, 2, 640, 480},
};
const std::vector<pc::DriverMode> herc_modes = {{pc::DRIVER_HERCULES, 0, pc::MODE_HERCULES, 2, 720, 348}};

// Makes a uniquely named folder and returns its path, or an empty string on failure, which SetUp
// turns into a failed assertion.
std::string make_folder(const char* tag) {
    std::string pattern = ::testing::TempDir() + "gd-" + tag + "-XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer with a
    // closing zero. The result points into that buffer and is copied into the returned string
    // before the buffer goes away.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    return made ? made : "";
}

// Replaces whatever the file held, so a test can write a damaged file over a good one.
void write_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Both folders start empty, so a test that installs nothing gets GRAPHICS_FILE_NOT_FOUND for a
// known kind. Tests pass folder as the path explicitly; the process's working directory is not
// changed.
class GraphicsDriver : public ::testing::Test {
protected:
    void SetUp() override {
        folder = make_folder("cwd");
        installed = make_folder("installed");
        ASSERT_FALSE(folder.empty());
        ASSERT_FALSE(installed.empty());
        pc::set_driver_folder(installed);
        pc::set_adapter(pc::Adapter::vga);
    }
    void TearDown() override {
        // Puts the text mode back if the test left graphics on, and does nothing otherwise.
        pc::close_graphics();
        pc::set_driver_folder("");
        // A folder can be removed only when it is empty, so the driver files go first. Names that
        // were not created just make remove fail, and that result is ignored.
        for (const char* name : {"CGA.BGI", "EGAVGA.BGI", "HERC.BGI"}) {
            std::remove((folder + "/" + name).c_str());
            std::remove((installed + "/" + name).c_str());
        }
        std::remove(folder.c_str());
        std::remove(installed.c_str());
    }
    void install_all(const std::string& where) {
        write_bytes(where + "/EGAVGA.BGI", pc::encode_driver_file(ega_vga_modes));
        write_bytes(where + "/CGA.BGI", pc::encode_driver_file(cga_modes));
        write_bytes(where + "/HERC.BGI", pc::encode_driver_file(herc_modes));
    }
    // A VGA screen with the graphics layer on it.
    void start_vga() {
        install_all(folder);
        int16_t driver = pc::DRIVER_VGA, mode = 2;
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_EQ(pc::init_graphics(driver, mode, folder), pc::GRAPHICS_OK);
    }
    std::string folder;
    std::string installed;
};

TEST_F(GraphicsDriver, DetectionFindsTheKindAndItsHighestMode) {
    struct Case {
        pc::Adapter adapter;
        int16_t driver, mode;
    };
    const Case cases[] = {
        {pc::Adapter::vga, 9, 2},      {pc::Adapter::ega, 3, 1},   {pc::Adapter::cga, 1, 4},
        {pc::Adapter::mcga, 2, 5},     {pc::Adapter::hercules, 7, 0}, {pc::Adapter::other, 6, 1},
        {pc::Adapter::none, -2, 0},
    };
    for (const Case& c : cases) {
        pc::set_adapter(c.adapter);
        // 99 is no expected result, so a match shows that both outputs were written, also for
        // Adapter::none.
        int16_t driver = 99, mode = 99;
        pc::detect_graphics(driver, mode);
        EXPECT_EQ(driver, c.driver) << pc::adapter_name(c.adapter);
        EXPECT_EQ(mode, c.mode) << pc::adapter_name(c.adapter);
    }
}

// Checks the second row after a round trip, since a wrong row offset would show there, then feeds
// the decoder one kind of damage at a time.
TEST_F(GraphicsDriver, DriverFilesRoundTripAndEveryDamageIsCaught) {
    std::vector<pc::DriverMode> decoded;
    const std::vector<uint8_t> good = pc::encode_driver_file(ega_vga_modes);
    ASSERT_TRUE(pc::decode_driver_file(good, decoded));
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_EQ(decoded[1].driver, pc::DRIVER_VGA);
    EXPECT_EQ(decoded[1].mode, 2);
    EXPECT_EQ(decoded[1].video_mode, pc::MODE_VGA_HI);
    EXPECT_EQ(decoded[1].colours, 16);
    EXPECT_EQ(decoded[1].width, 640);
    EXPECT_EQ(decoded[1].height, 480);

    struct Damage {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Changes one bit in a copy, so good stays intact for the next case. At byte 5 it turns 2 rows
    // into 3, which calls for 34 bytes where there are 26. At byte 7 it turns mode 1 into 0, a
    // plausible value that the checksum has to catch.
    auto flipped = [&](size_t at) {
        std::vector<uint8_t> bytes = good;
        bytes[at] ^= 0x01;
        return bytes;
    };
    std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    // These rows go through the encoder and get a correct checksum, so it is the range checks that
    // must refuse them. The height 2049 is one past the limit.
    std::vector<pc::DriverMode> three_colours = {{pc::DRIVER_VGA, 2, pc::MODE_VGA_HI, 3, 640, 480}};
    std::vector<pc::DriverMode> no_width = {{pc::DRIVER_VGA, 2, pc::MODE_VGA_HI, 16, 0, 480}};
    std::vector<pc::DriverMode> too_high = {{pc::DRIVER_VGA, 2, pc::MODE_VGA_HI, 16, 640, 2049}};
    // One row more than the format allows, in a file whose length and checksum agree with its
    // count.
    std::vector<pc::DriverMode> seventeen(17, ega_vga_modes[0]);
    const Damage damages[] = {
        {"magic", flipped(0)},
        {"version", flipped(4)},
        {"row count", flipped(5)},
        {"a mode field", flipped(7)},
        {"the checksum", flipped(good.size() - 1)},
        {"truncated", truncated},
        {"a byte too many", longer},
        {"empty", {}},
        {"no rows", pc::encode_driver_file({})},
        {"seventeen rows", pc::encode_driver_file(seventeen)},
        {"three colours", pc::encode_driver_file(three_colours)},
        {"no width", pc::encode_driver_file(no_width)},
        {"too high", pc::encode_driver_file(too_high)},
    };
    for (const Damage& damage : damages) {
        EXPECT_FALSE(pc::decode_driver_file(damage.bytes, decoded)) << damage.what;
        // The first case starts with the two good rows still in decoded, so this shows that a
        // failure clears the output.
        EXPECT_TRUE(decoded.empty()) << damage.what;
    }
}

// Each row is one call with its code, the driver variable afterwards and the video mode left on
// the screen. The failures all expect mode 3, the text mode they started from, and the driver
// changes for -2 to -4 but not for -10.
TEST_F(GraphicsDriver, InitialisationGivesTheResultCodes) {
    struct Case {
        const char* what;
        pc::Adapter adapter;
        int16_t driver, mode;
        const char* file_content;   // "good", "bad", "none" or "other kind"
        int16_t code;
        int16_t driver_after;
        int16_t video_mode;         // after the call
    };
    const Case cases[] = {
        {"vga", pc::Adapter::vga, 9, 2, "good", 0, 9, 18},
        {"ega", pc::Adapter::ega, 3, 1, "good", 0, 3, 16},
        {"detected", pc::Adapter::vga, 0, 0, "good", 0, 9, 18},
        {"a mode the file lacks", pc::Adapter::vga, 9, 0, "good", -10, 9, 3},
        {"missing file", pc::Adapter::vga, 9, 2, "none", -3, -3, 3},
        {"damaged file", pc::Adapter::vga, 9, 2, "bad", -4, -4, 3},
        {"a file for another kind", pc::Adapter::vga, 9, 2, "other kind", -4, -4, 3},
        {"a kind the adapter is not", pc::Adapter::ega, 9, 2, "good", -2, -2, 3},
        {"a kind without a file", pc::Adapter::vga, 5, 0, "good", -2, -2, 3},
        {"no adapter", pc::Adapter::none, 0, 0, "good", -2, -2, 3},
        {"after a failure", pc::Adapter::vga, -3, 2, "good", -2, -3, 3},
    };
    for (const Case& c : cases) {
        pc::set_adapter(c.adapter);
        std::string file = c.file_content;
        // Takes away the previous case's file, so that "none" really has none; the driver folder
        // is empty throughout this test.
        std::remove((folder + "/EGAVGA.BGI").c_str());
        if (file == "good") write_bytes(folder + "/EGAVGA.BGI", pc::encode_driver_file(ega_vga_modes));
        // Five bytes with the right magic and version, but shorter than a header and checksum.
        if (file == "bad") write_bytes(folder + "/EGAVGA.BGI", {'A', 'D', 'R', 'V', 1});
        // A well-formed file under the wrong name: it decodes, but has no row for driver 9, hence
        // -4.
        if (file == "other kind") write_bytes(folder + "/EGAVGA.BGI", pc::encode_driver_file(herc_modes));
        // Copies, because init_graphics writes to both arguments.
        int16_t driver = c.driver, mode = c.mode;
        EXPECT_EQ(pc::init_graphics(driver, mode, folder), c.code) << c.what;
        EXPECT_EQ(driver, c.driver_after) << c.what;
        EXPECT_EQ(pc::video_config().mode, c.video_mode) << c.what;
        // Each case has to begin in text mode for its expected video mode to mean anything.
        pc::close_graphics();
    }
}

TEST_F(GraphicsDriver, FilesAreLookedForFirstWhereAskedThenInTheDriverFolder) {
    // The path folder stays empty at first, so success can come only from the driver folder.
    install_all(installed);
    int16_t driver = pc::DRIVER_VGA, mode = 2;
    EXPECT_EQ(pc::init_graphics(driver, mode, folder), pc::GRAPHICS_OK) << "from the driver folder";
    pc::close_graphics();
    // A damaged file where asked wins over a good one in the driver folder.
    write_bytes(folder + "/EGAVGA.BGI", {1, 2, 3});
    // The good copy is still in the driver folder, so this code shows that the search stopped at
    // the damaged one.
    EXPECT_EQ(pc::init_graphics(driver, mode, folder), pc::GRAPHICS_INVALID_DRIVER);
    EXPECT_EQ(pc::graphics_error_message(-4), "Invalid device driver file (EGAVGA.BGI)");
    pc::set_adapter(pc::Adapter::hercules);
    // The failure above stored -4 in driver, and a negative number would be refused before any
    // file was looked for.
    driver = pc::DRIVER_HERCULES;
    mode = 0;
    // The path folder has no HERC.BGI either, so now both places lack it.
    std::remove((installed + "/HERC.BGI").c_str());
    EXPECT_EQ(pc::init_graphics(driver, mode, folder), pc::GRAPHICS_FILE_NOT_FOUND);
    EXPECT_EQ(pc::graphics_error_message(-3), "Device driver file not found (HERC.BGI)");
}

// Whatever stands under a driver file's name, the reader gives a result code
// at once: no exception, no wait on a pipe, no read of more than a valid
// file can hold.
TEST_F(GraphicsDriver, DriverFilesThatCannotBeReadAreDamaged) {
    // 27 bytes is well under the 138-byte reading limit, so the decoder's exact size check has to
    // refuse it.
    std::vector<uint8_t> longer = pc::encode_driver_file(ega_vga_modes);
    longer.push_back(0);
    struct Case {
        const char* what;
        bool beside_the_program;   // else where asked, with a good file beside the program
        // Puts the obstacle at the given path; nothing may stand there when it is called.
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"a folder", false, [](const std::string& path) { mkdir(path.c_str(), 0755); }},
        {"a folder beside the program", true, [](const std::string& path) { mkdir(path.c_str(), 0755); }},
        {"a pipe", false, [](const std::string& path) { mkfifo(path.c_str(), 0644); }},
        {"a link to an endless device", false, [](const std::string& path) { symlink("/dev/zero", path.c_str()); }},
        {"a good file and one byte more", false, [&](const std::string& path) { write_bytes(path, longer); }},
        {"a good file and 300 MB more", false,
         [](const std::string& path) {
             write_bytes(path, pc::encode_driver_file(ega_vga_modes));
             // Extends the good file to 314,572,800 bytes in all, far beyond the reading limit,
             // without writing that much data.
             ASSERT_EQ(truncate(path.c_str(), 300L << 20), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Done again for each case, since the one beside the program replaces an installed file.
        // In the other cases the good installed copy would give GRAPHICS_OK if the search wrongly
        // went on.
        install_all(installed);
        const std::string path = (c.beside_the_program ? installed : folder) + "/EGAVGA.BGI";
        // Clears the installed file for the case beside the program, as mkdir fails on a name
        // already taken.
        std::remove(path.c_str());
        c.make(path);
        int16_t driver = pc::DRIVER_VGA, mode = 2;
        EXPECT_EQ(pc::init_graphics(driver, mode, folder), pc::GRAPHICS_INVALID_DRIVER);
        EXPECT_EQ(driver, pc::GRAPHICS_INVALID_DRIVER);
        // remove also deletes an empty folder, so the next case and TearDown find the name free.
        std::remove(path.c_str());
    }
}

TEST_F(GraphicsDriver, EveryCodeHasItsMessage) {
    struct Case {
        int16_t code;
        const char* message;
    };
    const Case cases[] = {
        {-1, "(BGI) graphics not installed"},
        {-2, "Graphics hardware not detected"},
        {-5, "Not enough memory to load driver"},
        {-6, "Out of memory in scan fill"},
        {-7, "Out of memory in flood fill"},
        {-8, "Font file not found (CGA.BGI)"},
        {-9, "Not enough memory to load font"},
        {-10, "Invalid graphics mode for selected driver"},
        {-11, "Graphics error"},
        {-12, "Graphics I/O error"},
        {-13, "Invalid font file (CGA.BGI)"},
        {-14, "Invalid font number"},
        {-15, "Graphics error (-15)"},
        {-18, "Invalid version"},
        {-19, "Graphics error (-19)"},
        {7, "Graphics error (7)"},
    };
    pc::set_adapter(pc::Adapter::cga);
    int16_t driver = pc::DRIVER_CGA, mode = 4;
    // Nothing is installed, so this fails, but it leaves CGA.BGI as the last file looked for. The
    // font messages -8 and -13 below name that file, although no font is involved.
    ASSERT_EQ(pc::init_graphics(driver, mode, folder), pc::GRAPHICS_FILE_NOT_FOUND);
    for (const Case& c : cases) EXPECT_EQ(pc::graphics_error_message(c.code), c.message) << c.code;
}

// A translated run says the driver's messages in its language (in the text
// screen's letters), the file's name still after them and an unknown code
// still with its number.
TEST_F(GraphicsDriver, MessagesAreSaidInTheSelectedLanguage) {
    pc::set_adapter(pc::Adapter::cga);
    int16_t driver = pc::DRIVER_CGA, mode = 4;
    // Fails on purpose to fix the file name that the -3 messages below must carry.
    ASSERT_EQ(pc::init_graphics(driver, mode, folder), pc::GRAPHICS_FILE_NOT_FOUND);
    ASSERT_TRUE(pc::set_language("de"));
    EXPECT_EQ(pc::utf8_of_cells(pc::graphics_error_message(-2)), "Keine Grafikhardware gefunden");
    EXPECT_EQ(pc::utf8_of_cells(pc::graphics_error_message(-3)), "Gerätetreiberdatei nicht gefunden (CGA.BGI)");
    EXPECT_EQ(pc::graphics_error_message(-19), "Grafikfehler (-19)");
    ASSERT_TRUE(pc::set_language("es"));
    EXPECT_EQ(pc::utf8_of_cells(pc::graphics_error_message(-2)), "No se detecta hardware gráfico");
    // The language outlives the test, and other tests compare English messages.
    pc::set_language("en");
    EXPECT_EQ(pc::graphics_error_message(-2), "Graphics hardware not detected");
}

TEST_F(GraphicsDriver, LinesKeepTheirStyleAndBothEndPoints) {
    start_vga();
    pc::set_color(15);
    pc::draw_line(10, 20, 19, 20);
    for (int16_t x = 10; x <= 19; ++x) EXPECT_EQ(pc::get_pixel(x, 20), 15) << x;
    // The pixels just outside each end show that the line covers exactly x = 10 to 19.
    EXPECT_EQ(pc::get_pixel(9, 20), 0);
    EXPECT_EQ(pc::get_pixel(20, 20), 0);
    pc::set_line_style(pc::LineStyle::dotted);
    pc::draw_line(10, 30, 19, 30);
    // Two on and two off from the first pixel; ten pixels end with the pattern's third "on" pair.
    const uint8_t dotted[] = {15, 15, 0, 0, 15, 15, 0, 0, 15, 15};
    for (int16_t x = 10; x <= 19; ++x) EXPECT_EQ(pc::get_pixel(x, 30), dotted[x - 10]) << x;
    // The pattern starts at the first point, whichever way the line runs.
    pc::draw_line(19, 40, 10, 40);
    // The line starts at x = 19, so the index counts down: x = 17 is the third pixel drawn and
    // takes dotted[2], which is off.
    for (int16_t x = 10; x <= 19; ++x) EXPECT_EQ(pc::get_pixel(x, 40), dotted[19 - x]) << x;
    // The screen is 640 wide, so the line runs past its right edge after x = 639. The dotted style
    // is still on, and its first pixel, at 630, is lit.
    pc::draw_line(630, 5, 700, 5);   // clipped, not wrapped
    EXPECT_EQ(pc::get_pixel(630, 5), 15);
    EXPECT_EQ(pc::get_pixel(0, 6), 0);
}

TEST_F(GraphicsDriver, TheBackgroundFillsWhatShowsIt) {
    start_vga();
    pc::set_color(4);
    // One pixel of ink on background 0, to show that the fill passes over other colours.
    pc::set_pixel(5, 5);
    pc::set_background_colour(9);
    EXPECT_EQ(pc::get_pixel(0, 0), 9);
    // The far corner shows that the fill reaches the last row and column.
    EXPECT_EQ(pc::get_pixel(639, 479), 9);
    EXPECT_EQ(pc::get_pixel(5, 5), 4) << "drawn pixels keep their colour";
    // A second change works only if the module remembers 9 as the colour to replace.
    pc::set_background_colour(2);
    EXPECT_EQ(pc::get_pixel(0, 0), 2);
    pc::close_graphics();

    pc::set_adapter(pc::Adapter::cga);
    int16_t driver = pc::DRIVER_CGA, mode = 4;
    // start_vga installed all three files in folder, so CGA.BGI is already there.
    ASSERT_EQ(pc::init_graphics(driver, mode, folder), pc::GRAPHICS_OK);
    pc::set_background_colour(9);
    EXPECT_EQ(pc::get_pixel(0, 0), 0) << "a two-colour screen stays black under its ink";
}

// Also checks that a line style does not survive from one graphics session to the next.
TEST_F(GraphicsDriver, CloseGoesBackToTheStartingTextMode) {
    pc::set_adapter(pc::Adapter::hercules);
    install_all(folder);
    int16_t driver = pc::DRIVER_HERCULES, mode = 0;
    ASSERT_EQ(pc::init_graphics(driver, mode, folder), pc::GRAPHICS_OK);
    EXPECT_EQ(pc::video_config().mode, pc::MODE_HERCULES);
    pc::set_line_style(pc::LineStyle::dotted);
    pc::close_graphics();
    // On this adapter the starting text mode is the monochrome one, not the mode 3 that the
    // result-code cases expect.
    EXPECT_EQ(pc::video_config().mode, pc::MODE_TEXT_MONO);
    // driver and mode can be used again as they are, because success leaves both unchanged.
    ASSERT_EQ(pc::init_graphics(driver, mode, folder), pc::GRAPHICS_OK);
    pc::set_color(1);
    pc::draw_line(0, 0, 3, 0);
    // x = 2 is the third pixel, the first one a dotted line would leave dark.
    EXPECT_EQ(pc::get_pixel(2, 0), 1) << "a new start draws solid lines again";
}

}  // namespace
