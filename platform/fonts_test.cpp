#include "fonts.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cell_font.h"
#include "fon_format.h"
#include "raster.h"
#include "trace.h"

namespace {

// A face whose every printable glyph is empty and advances by the nominal
// width, so that text_extent("x") tells which font is current.
pc::FonFont plain_font(const std::string& face, int16_t height, int16_t width) {
    pc::FonFont font;
    font.face = face;
    font.height = height;
    font.width = width;
    font.ascent = static_cast<int16_t>(height - height / 4);
    font.first = ' ';
    font.last = '~';
    for (int c = font.first; c <= font.last; ++c) {
        pc::FonGlyph glyph;
        glyph.advance = static_cast<uint8_t>(width);
        font.glyphs.push_back(glyph);
    }
    return font;
}

// Rows as strings of '#' and '.', at most 8 columns.
pc::FonGlyph drawn_glyph(uint8_t advance, int8_t left, const std::vector<std::string>& rows, int16_t height) {
    pc::FonGlyph glyph;
    glyph.advance = advance;
    glyph.left = left;
    glyph.width = static_cast<uint8_t>(rows.front().size());
    glyph.rows.assign(static_cast<size_t>(height), 0);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#') glyph.rows[y] |= static_cast<uint8_t>(0x80 >> x);
    return glyph;
}

constexpr uint8_t solid[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

class Fonts : public ::testing::Test {
protected:
    void SetUp() override {
        pc::set_adapter(pc::Adapter::vga);
        ASSERT_TRUE(pc::set_video_mode(pc::MODE_VGA_HI));
        pc::set_fill_mask(solid);
        pc::unregister_fonts();
        std::string pattern = testing::TempDir() + "fonts_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        pc::close_trace();
        pc::unregister_fonts();
        std::filesystem::remove_all(root);
    }
    std::string folder(const std::string& name) {
        std::filesystem::create_directories(root + "/" + name);
        return root + "/" + name;
    }
    static void write(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    static void write_font(const std::string& path, const pc::FonFont& font) { write(path, pc::encode_fon(font)); }
    // The six sizes of "tms rmn" and a second face sharing one of them.
    void register_six_sizes() {
        std::string dir = folder("six");
        const int16_t sizes[][2] = {{10, 5}, {12, 6}, {15, 8}, {16, 9}, {20, 12}, {26, 20}};
        for (const auto& size : sizes)
            write_font(dir + "/F" + std::to_string(size[0]) + ".FON", plain_font("tms rmn", size[0], size[1]));
        write_font(dir + "/Z16.FON", plain_font("mono", 16, 7));
        ASSERT_EQ(pc::register_fonts(dir), 7);
    }
    void fill(uint8_t colour) {
        pc::set_color(colour);
        pc::rectangle(true, 0, 0, 639, 479);
    }
    std::string root;
};

TEST_F(Fonts, OptionStringsPickByFaceHeightWidthAndBestFit) {
    register_six_sizes();
    struct Case {
        const char* options;
        bool set;
        int16_t height, width;   // of the current font afterwards
    };
    // Every case starts from h20w12; a refused one leaves it current.
    const Case cases[] = {
        {"t'tms rmn'h16w9b", true, 16, 9},
        {"t'tms rmn'h16w9", true, 16, 9},
        {"T'TMS RMN'H16W9B", true, 16, 9},
        {"h16w9b t'tms rmn'", true, 16, 9},
        {"t'tms rmn'h15w8b", true, 15, 8},
        {"t'tms rmn'h14b", true, 15, 8},
        {"t'tms rmn'h13b", true, 12, 6},
        {"t'tms rmn'h11w6b", true, 12, 6},   // a tie in height goes by the width
        {"t'tms rmn'h11b", true, 10, 5},     // a full tie goes to the first registered
        {"t'tms rmn'h99b", true, 26, 20},
        {"t'tms rmn'h99999b", true, 26, 20},
        {"t'tms rmn'h0b", true, 10, 5},
        {"t'tms rmn'w12b", true, 20, 12},
        {"t'tms rmn'h14", false, 20, 12},
        {"t'tms rmn'h16w8", false, 20, 12},
        {"t'mono'h16", true, 16, 7},
        {"t'mono'h26b", true, 16, 7},         // the face counts before the height
        {"t'nosuch'h16", false, 20, 12},
        {"t'nosuch'h15b", true, 15, 8},
        {"h16", true, 16, 9},                 // either face: the first registered
        {"t'tms rmn'", true, 10, 5},
        {"", true, 10, 5},
        {"t'tms rmn", false, 20, 12},
        {"t tms", false, 20, 12},
        {"h", false, 20, 12},
        {"hw9", false, 20, 12},
        {"t'tms rmn'h16q", false, 20, 12},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(pc::set_font("t'tms rmn'h20w12"), 0);
        int16_t result = pc::set_font(c.options);
        if (c.set) EXPECT_EQ(result, 0) << c.options;
        else EXPECT_LT(result, 0) << c.options;
        EXPECT_EQ(pc::font_height(), c.height) << c.options;
        EXPECT_EQ(pc::text_extent("x"), c.width) << c.options;
    }
}

TEST_F(Fonts, SelectionWithNothingRegisteredFails) {
    EXPECT_LT(pc::set_font("t'tms rmn'h16w9b"), 0);
    EXPECT_LT(pc::set_font(""), 0);
}

TEST_F(Fonts, FirstFolderAndFirstFileWinForAFaceAndHeight) {
    std::string first = folder("first"), second = folder("second");
    write_font(first + "/A16.FON", plain_font("tms rmn", 16, 9));
    write_font(first + "/B16.FON", plain_font("TMS RMN", 16, 4));   // same face and height, later name
    write_font(second + "/A16.FON", plain_font("tms rmn", 16, 3));
    write_font(second + "/A12.FON", plain_font("tms rmn", 12, 6));
    EXPECT_EQ(pc::register_fonts(first), 1);
    EXPECT_EQ(pc::register_fonts(second), 1);
    ASSERT_EQ(pc::set_font("t'tms rmn'h16"), 0);
    EXPECT_EQ(pc::text_extent("x"), 9);
    ASSERT_EQ(pc::set_font("t'tms rmn'h12"), 0);
    EXPECT_EQ(pc::text_extent("x"), 6);
    EXPECT_EQ(pc::register_fonts(second), 0) << "loadable, but nothing new";
}

TEST_F(Fonts, RegistrationTakesOnlyGoodFonFiles) {
    std::string dir = folder("mixed");
    write_font(dir + "/GOOD.FON", plain_font("tms rmn", 10, 5));
    write_font(dir + "/lower.fon", plain_font("tms rmn", 12, 6));
    write_font(dir + "/OTHER.TXT", plain_font("tms rmn", 15, 8));
    std::vector<uint8_t> damaged = pc::encode_fon(plain_font("tms rmn", 16, 9));
    damaged.resize(damaged.size() / 2);
    write(dir + "/CUT.FON", damaged);
    write(dir + "/EMPTY.FON", {});
    std::filesystem::create_directories(dir + "/SUB.FON");
    EXPECT_EQ(pc::register_fonts(dir), 2);
    EXPECT_EQ(pc::set_font("h12"), 0);
    EXPECT_LT(pc::set_font("h15"), 0);
    EXPECT_LT(pc::set_font("h16"), 0);

    std::string bad = folder("bad");
    write(bad + "/CUT.FON", damaged);
    EXPECT_LT(pc::register_fonts(bad), 0);
    EXPECT_LT(pc::register_fonts(folder("empty")), 0);
    EXPECT_LT(pc::register_fonts(root + "/missing"), 0);
}

TEST_F(Fonts, TheBuiltFilesAreTmsRmnInSixExactHeights) {
    const int16_t sizes[][2] = {{10, 5}, {12, 6}, {15, 8}, {16, 9}, {20, 12}, {26, 20}};
    ASSERT_EQ(pc::register_fonts(ACM_FONT_DIR), 6);
    for (const auto& size : sizes) {
        std::string name = std::string(ACM_FONT_DIR) + "/TMSRMN" + std::to_string(size[0]) + ".FON";
        pc::FonFont font;
        ASSERT_TRUE(pc::read_fon_file(name, font)) << name;
        EXPECT_EQ(font.face, "tms rmn");
        EXPECT_EQ(font.height, size[0]);
        EXPECT_EQ(font.width, size[1]);
        // Printable ASCII is all there, and letters have ink.
        ASSERT_LE(font.first, ' ');
        ASSERT_GE(font.last, '~');
        bool inked = false;
        for (uint8_t row : pc::fon_glyph(font, 'M')->rows) inked = inked || row;
        EXPECT_TRUE(inked) << name;

        std::string options = "t'tms rmn'h" + std::to_string(size[0]) + "w" + std::to_string(size[1]);
        EXPECT_EQ(pc::set_font(options), 0) << options;
        EXPECT_EQ(pc::font_height(), size[0]) << options;
    }
    // Larger sizes are wider.
    int16_t previous = 0;
    for (const auto& size : sizes) {
        pc::set_font("t'tms rmn'h" + std::to_string(size[0]));
        EXPECT_GT(pc::text_extent("Impedance"), previous) << size[0];
        previous = pc::text_extent("Impedance");
    }
}

TEST_F(Fonts, ExtentIsTheSumOfAdvances) {
    pc::FonFont font = plain_font("tms rmn", 16, 9);
    for (int c = font.first; c <= font.last; ++c) font.glyphs[static_cast<size_t>(c - font.first)].advance = static_cast<uint8_t>(c % 11);
    std::string dir = folder("advances");
    write_font(dir + "/A.FON", font);
    ASSERT_EQ(pc::register_fonts(dir), 1);
    ASSERT_EQ(pc::set_font("h16"), 0);
    struct Case {
        const char* text;
        int16_t extent;
    };
    const Case cases[] = {
        {"", 0},
        {"a", 'a' % 11},
        {"abc", 'a' % 11 + 'b' % 11 + 'c' % 11},
        {"  a  ", 4 * (' ' % 11) + 'a' % 11},   // blanks, leading and trailing, take their room
        {"a\tb\x7f", 'a' % 11 + 'b' % 11},   // characters without a glyph take no room
    };
    for (const Case& c : cases) EXPECT_EQ(pc::text_extent(c.text), c.extent) << c.text;
}

TEST_F(Fonts, DrawTextPaintsOnlyOneBitsAndMovesPastTheText) {
    pc::FonFont font = plain_font("tms rmn", 6, 4);
    font.glyphs['A' - ' '] = drawn_glyph(4, -1, {"#.#", ".#.", "###"}, 6);
    font.glyphs['B' - ' '] = drawn_glyph(3, 1, {"##", ".#", "..", "..", "..", "#."}, 6);
    std::string dir = folder("drawn");
    write_font(dir + "/A.FON", font);
    ASSERT_EQ(pc::register_fonts(dir), 1);
    ASSERT_EQ(pc::set_font("h6"), 0);

    fill(4);
    pc::set_color(14);
    pc::move_to(20, 30);
    pc::draw_text("A B");
    const std::set<std::pair<int, int>> lit = {
        {19, 30}, {21, 30}, {20, 31}, {19, 32}, {20, 32}, {21, 32},   // A: one column left of the pen
        {29, 30}, {30, 30}, {30, 31}, {29, 35},                       // B: pen 28, one column right
    };
    for (int y = 25; y < 40; ++y)
        for (int x = 15; x < 40; ++x)
            EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)), lit.count({x, y}) ? 14 : 4)
                << x << "," << y;
    int16_t x = 0, y = 0;
    pc::get_position(x, y);
    EXPECT_EQ(x, 20 + 4 + 4 + 3);
    EXPECT_EQ(y, 30);
}

TEST_F(Fonts, DrawTextClipsAtTheScreenEdges) {
    pc::FonFont font = plain_font("tms rmn", 6, 4);
    font.glyphs['A' - ' '] = drawn_glyph(4, -1, {"###", "###", "###", "###", "###", "###"}, 6);
    std::string dir = folder("edges");
    write_font(dir + "/A.FON", font);
    ASSERT_EQ(pc::register_fonts(dir), 1);
    ASSERT_EQ(pc::set_font("h6"), 0);
    fill(0);
    pc::set_color(15);
    pc::move_to(0, -3);
    pc::draw_text("A");   // its left column and top half are off screen
    EXPECT_EQ(pc::get_pixel(0, 0), 15);
    EXPECT_EQ(pc::get_pixel(1, 2), 15);
    EXPECT_EQ(pc::get_pixel(0, 3), 0);
    pc::move_to(638, 477);
    pc::draw_text("AAAA");
    EXPECT_EQ(pc::get_pixel(637, 477), 15);
    EXPECT_EQ(pc::get_pixel(639, 479), 15);
    pc::move_to(32760, 32760);
    pc::draw_text("AAAA");   // far off: nothing drawn, no wrap-around
    int16_t x = 0, y = 0;
    pc::get_position(x, y);
    EXPECT_EQ(x, 32767);
}

TEST_F(Fonts, WithoutFontsTextFallsBackToTheCellFont) {
    struct Case {
        pc::Adapter adapter;
        int16_t mode, cell_width, cell_height;
    };
    const Case cases[] = {
        {pc::Adapter::vga, pc::MODE_VGA_HI, 8, 16},
        {pc::Adapter::ega, pc::MODE_EGA_HI, 8, 14},
        {pc::Adapter::cga, pc::MODE_CGA_HI, 8, 8},
        {pc::Adapter::hercules, pc::MODE_HERCULES, 9, 14},
    };
    for (const Case& c : cases) {
        pc::set_adapter(c.adapter);
        ASSERT_TRUE(pc::set_video_mode(c.mode));
        EXPECT_EQ(pc::font_height(), c.cell_height) << c.mode;
        EXPECT_EQ(pc::text_extent("Ohm"), 3 * c.cell_width) << c.mode;

        pc::set_color(1);
        pc::rectangle(true, 0, 0, 40, 40);
        pc::set_color(0);
        pc::move_to(10, 5);
        pc::draw_text("AB");
        const pc::CellFont& cells = pc::cell_font(c.cell_height);
        for (int glyph = 0; glyph < 2; ++glyph) {
            const uint8_t* rows = cells.rows + ('A' + glyph) * cells.height;
            for (int y = 0; y < cells.height; ++y)
                for (int x = 0; x < c.cell_width; ++x) {
                    bool bit = x < 8 && ((rows[y] >> (7 - x)) & 1);
                    EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(10 + glyph * c.cell_width + x), static_cast<int16_t>(5 + y)),
                              bit ? 0 : 1)
                        << c.mode << " " << x << "," << y;
                }
        }
        int16_t x = 0, y = 0;
        pc::get_position(x, y);
        EXPECT_EQ(x, 10 + 2 * c.cell_width) << c.mode;
    }
}

TEST_F(Fonts, RegisteredButNotYetSetReportsNoHeight) {
    std::string dir = folder("one");
    write_font(dir + "/A.FON", plain_font("tms rmn", 16, 9));
    ASSERT_EQ(pc::register_fonts(dir), 1);
    EXPECT_EQ(pc::font_height(), -1) << "so that the first selection of height 16 is not skipped";
    EXPECT_EQ(pc::text_extent("ab"), 16) << "cell text meanwhile";
    ASSERT_EQ(pc::set_font("h16"), 0);
    EXPECT_EQ(pc::font_height(), 16);
    pc::unregister_fonts();
    EXPECT_EQ(pc::font_height(), 16) << "the cell font again";
    EXPECT_EQ(pc::text_extent("ab"), 16);
}

TEST_F(Fonts, SettingAFontAndDrawingTextAreTraced) {
    register_six_sizes();
    std::string path = root + "/trace.txt";
    ASSERT_TRUE(pc::open_trace(path));
    pc::set_font("t'tms rmn'h14b");
    pc::set_font("t'tms rmn'h14");   // fails: no line
    pc::move_to(3, 4);
    pc::draw_text("say \"hi\"");
    pc::close_trace();
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const std::vector<std::string> expected = {"font \"t'tms rmn'h14b\" 15", "text 3 4 \"say \\\"hi\\\"\""};
    EXPECT_EQ(lines, expected);
}

}  // namespace
