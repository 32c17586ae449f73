#include "fonts.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cell_font.h"
#include "code_page_437.h"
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

TEST_F(Fonts, AFaceForOneScreenHeightServesOnlyThatHeightAndComesFirstThere) {
    std::string dir = folder("screens");
    pc::FonFont low12 = plain_font("tms rmn", 12, 6);
    low12.screen_lines = 200;
    for (pc::FonGlyph& glyph : low12.glyphs) glyph.advance = 9;
    pc::FonFont low10 = plain_font("tms rmn", 10, 5);
    low10.screen_lines = 200;
    for (pc::FonGlyph& glyph : low10.glyphs) glyph.advance = 7;
    write_font(dir + "/A12.FON", plain_font("tms rmn", 12, 6));
    write_font(dir + "/B12.FON", low12);
    write_font(dir + "/C10.FON", low10);
    ASSERT_EQ(pc::register_fonts(dir), 3) << "one height for two screens is two fonts";
    std::string again = folder("again");
    low12.glyphs['x' - ' '].advance = 4;
    write_font(again + "/D12.FON", low12);
    EXPECT_EQ(pc::register_fonts(again), 0) << "the first for the same screen is kept";

    struct Case {
        pc::Adapter adapter;
        int16_t mode;
        const char* options;
        int16_t extent;   // of "x", telling the font apart; -1: none is set
    };
    const Case cases[] = {
        {pc::Adapter::vga, pc::MODE_VGA_HI, "t'tms rmn'h12w6b", 6},
        {pc::Adapter::vga, pc::MODE_VGA_HI, "t'tms rmn'h10w5b", 6},   // the 200-line face is not there
        {pc::Adapter::vga, pc::MODE_VGA_HI, "t'tms rmn'h10", -1},
        {pc::Adapter::ega, pc::MODE_EGA_HI, "t'tms rmn'h12w6b", 6},
        {pc::Adapter::cga, pc::MODE_CGA_HI, "t'tms rmn'h12w6b", 9},
        {pc::Adapter::cga, pc::MODE_CGA_HI, "t'tms rmn'h12w6", 9},
        {pc::Adapter::cga, pc::MODE_CGA_HI, "t'tms rmn'h12w7b", 9},
        {pc::Adapter::cga, pc::MODE_CGA_HI, "t'tms rmn'h10w5b", 7},
        {pc::Adapter::cga, pc::MODE_CGA_HI, "t'tms rmn'h11b", 9},    // a tie in height: the first registered
        {pc::Adapter::mcga, pc::MODE_CGA_HI, "t'tms rmn'h12w6b", 9},
    };
    for (const Case& c : cases) {
        pc::set_adapter(c.adapter);
        ASSERT_TRUE(pc::set_video_mode(c.mode));
        pc::unregister_fonts();
        ASSERT_EQ(pc::register_fonts(dir), 3);
        int16_t result = pc::set_font(c.options);
        if (c.extent < 0) {
            EXPECT_LT(result, 0) << c.options;
        } else {
            EXPECT_EQ(result, 0) << c.options;
            EXPECT_EQ(pc::text_extent("x"), c.extent) << c.options << " in mode " << c.mode;
        }
    }
}

struct BuiltFace {
    const char* file;
    int16_t height, width, screen_lines;
};

constexpr BuiltFace built_faces[] = {
    {"TMSRMN10", 10, 5, 0},  {"TMSRMN12", 12, 6, 0},  {"TMSRMN15", 15, 8, 0},
    {"TMSRMN16", 16, 9, 0},  {"TMSRMN20", 20, 12, 0}, {"TMSRMN26", 26, 20, 0},
    {"TMSRMN10-200", 10, 5, 200}, {"TMSRMN12-200", 12, 6, 200},
};

std::string built_path(const BuiltFace& face) { return std::string(ACM_FONT_DIR) + "/" + face.file + ".FON"; }

// The letters German, Spanish, French, Portuguese and Italian need most,
// in ISO 8859-1, and one ASCII letter.
std::vector<int> latin1_letters_and(int ascii) {
    std::vector<int> letters{ascii};
    for (unsigned char c : std::string("\xE4\xF6\xFC\xC4\xD6\xDC\xDF\xE9\xE8\xEA\xE0\xE7\xF1\xD1\xE1\xED\xF3\xFA"
                                       "\xC9\xBF\xA1\xAB\xBB\xE3\xF5\xE2\xF4\xEE\xFB\xEB\xEF\xF9\xF2\xEC\xB5\xB0"))
        letters.push_back(c);
    return letters;
}

TEST_F(Fonts, TheBuiltFilesAreTmsRmnInSixExactHeightsAndTwoForTheLowScreen) {
    ASSERT_EQ(pc::register_fonts(ACM_FONT_DIR), 8);
    for (const BuiltFace& face : built_faces) {
        std::string name = built_path(face);
        pc::FonFont font;
        ASSERT_TRUE(pc::read_fon_file(name, font)) << name;
        EXPECT_EQ(font.face, "tms rmn");
        EXPECT_EQ(font.height, face.height);
        EXPECT_EQ(font.width, face.width);
        EXPECT_EQ(font.screen_lines, face.screen_lines);
        // Printable ASCII and ISO 8859-1 are all there, and letters have ink.
        ASSERT_LE(font.first, ' ');
        ASSERT_EQ(font.last, 255);
        for (int c : latin1_letters_and('M')) {
            bool inked = false;
            for (uint8_t row : pc::fon_glyph(font, c)->rows) inked = inked || row;
            EXPECT_TRUE(inked) << name << " " << c;
        }
        if (face.screen_lines != 0) continue;

        std::string options = "t'tms rmn'h" + std::to_string(face.height) + "w" + std::to_string(face.width);
        EXPECT_EQ(pc::set_font(options), 0) << options;
        EXPECT_EQ(pc::font_height(), face.height) << options;
    }
    // Larger sizes are wider.
    int16_t previous = 0;
    for (const BuiltFace& face : built_faces) {
        if (face.screen_lines != 0) continue;
        pc::set_font("t'tms rmn'h" + std::to_string(face.height));
        EXPECT_GT(pc::text_extent("Impedance"), previous) << face.height;
        previous = pc::text_extent("Impedance");
    }
}

// A glyph as the 200-line mode shows it: its inked columns relative to the
// pen, its advance, and its ink cut to its own box as rows of '#' and '.'.
struct Shown {
    bool inked = false;
    int first = 0, last = 0, advance = 0;
    int top = 0, bottom = -1;   // the inked rows of the cell
    std::vector<std::string> ink;
};

Shown show_glyph(int c, int16_t height) {
    constexpr int16_t pen_x = 100, pen_y = 50;
    pc::set_color(0);
    pc::rectangle(true, 0, 0, 639, 199);
    pc::set_color(1);
    pc::move_to(pen_x, pen_y);
    const std::string text(1, static_cast<char>(c));
    pc::draw_text(text);
    Shown shown;
    shown.advance = pc::text_extent(text);
    int top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = pen_x - 40; x < pen_x + 80; ++x)
            if (pc::get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(pen_y + y)) != 0) {
                if (!shown.inked) shown.first = shown.last = x - pen_x;
                shown.inked = true;
                shown.first = std::min(shown.first, x - pen_x);
                shown.last = std::max(shown.last, x - pen_x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    shown.top = top;
    shown.bottom = bottom;
    for (int y = top; y <= bottom; ++y) {
        std::string row;
        for (int x = shown.first; x <= shown.last; ++x)
            row += pc::get_pixel(static_cast<int16_t>(pen_x + x), static_cast<int16_t>(pen_y + y)) ? '#' : '.';
        shown.ink.push_back(row);
    }
    return shown;
}

bool is_latin1_letter(int c) { return c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7); }

// Pixels that differ between a glyph's ink and its mirror image.
int mirror_difference(const std::vector<std::string>& ink) {
    int differ = 0;
    for (const std::string& row : ink)
        for (size_t x = 0; x < row.size(); ++x) differ += row[x] != row[row.size() - 1 - x];
    return differ;
}

TEST_F(Fonts, TheLowScreenFacesKeepLettersApartAndDistinct) {
    pc::set_adapter(pc::Adapter::cga);
    ASSERT_TRUE(pc::set_video_mode(pc::MODE_CGA_HI));
    ASSERT_GT(pc::register_fonts(ACM_FONT_DIR), 0);
    for (const BuiltFace& face : built_faces) {
        if (face.screen_lines != 200) continue;
        SCOPED_TRACE(face.file);
        pc::FonFont file;
        ASSERT_TRUE(pc::read_fon_file(built_path(face), file));
        ASSERT_EQ(pc::set_font("t'tms rmn'h" + std::to_string(face.height) + "w" + std::to_string(face.width) + "b"), 0);

        // Printable ASCII, then the signs and letters of ISO 8859-1.
        std::vector<std::pair<int, Shown>> glyphs;
        for (int c = ' '; c <= 255; c = c == '~' ? 160 : c + 1) {
            glyphs.emplace_back(c, show_glyph(c, face.height));
            ASSERT_EQ(glyphs.back().second.advance, fon_glyph(file, c)->advance)
                << "the mode's face is the file's";
        }
        // Whatever follows whatever, one blank column stays between their ink.
        int touching = 0;
        std::string some;
        for (const auto& [a, left] : glyphs) {
            if (!left.inked) continue;
            for (const auto& [b, right] : glyphs) {
                if (!right.inked || left.advance + right.first - left.last - 1 >= 1) continue;
                if (++touching <= 8) some += " " + std::to_string(a) + "+" + std::to_string(b);
            }
        }
        EXPECT_EQ(touching, 0) << "pairs without a blank column between them, such as" << some;
        // No two letters or digits look the same, accented or not.
        std::map<std::vector<std::string>, int> seen;
        for (const auto& [c, shown] : glyphs) {
            if (!(c < 128 ? std::isalnum(c) : is_latin1_letter(c))) continue;
            auto [at, fresh] = seen.emplace(shown.ink, c);
            EXPECT_TRUE(fresh) << "character " << c << " looks like character " << at->second;
        }
        // An x is as good as mirror-symmetric; an r must not be, or it reads as one.
        const Shown& r = glyphs['r' - ' '].second;
        int ink = 0;
        for (const std::string& row : r.ink) ink += static_cast<int>(std::count(row.begin(), row.end(), '#'));
        EXPECT_GE(2 * mirror_difference(r.ink), ink) << "r is nearly its own mirror image, like an x";
        EXPECT_NE(r.ink, glyphs['x' - ' '].second.ink);

        // The mode's lines stand 10 pixels apart at the least: with all the
        // ink in 9 rows, a blank row stays between one line and the next.
        int top = face.height, bottom = -1;
        for (const auto& [c, shown] : glyphs)
            if (shown.inked) {
                top = std::min(top, shown.top);
                bottom = std::max(bottom, shown.bottom);
            }
        EXPECT_LE(bottom - top + 1, 9) << "rows of ink from " << top << " to " << bottom;
        // Above its crossbar a t is a bare stem, an f rises higher and hooks
        // over: a t with a hook, or an f without one, reads as the other.
        const Shown& t = glyphs['t' - ' '].second;
        const Shown& f = glyphs['f' - ' '].second;
        auto crossbar = [](const Shown& shown) {
            size_t y = 0;
            while (y < shown.ink.size() && std::count(shown.ink[y].begin(), shown.ink[y].end(), '#') < 3) ++y;
            return y;
        };
        ASSERT_LT(crossbar(t), t.ink.size());
        ASSERT_LT(crossbar(f), f.ink.size());
        for (size_t y = 0; y < crossbar(t); ++y)
            EXPECT_EQ(std::count(t.ink[y].begin(), t.ink[y].end(), '#'), 1) << "t's row " << y << ": " << t.ink[y];
        bool hook = false;
        for (size_t y = 0; y < crossbar(f); ++y) hook = hook || std::count(f.ink[y].begin(), f.ink[y].end(), '#') > 1;
        EXPECT_TRUE(hook) << "f has no hook above its crossbar";
        EXPECT_LT(f.top, t.top) << "f is no taller than t";
    }
}

// How far above the baseline a glyph's letter reaches: the top of the ink
// joined (across corners too) to the row on the baseline, so that an
// accent standing clear of its letter does not count.
int letter_height(const pc::FonFont& font, int c) {
    const pc::FonGlyph& glyph = *pc::fon_glyph(font, static_cast<unsigned char>(c));
    const int row_bytes = pc::fon_row_bytes(glyph.width);
    const auto inked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < glyph.width && y < font.height &&
               ((glyph.rows[static_cast<size_t>(y * row_bytes + x / 8)] >> (7 - x % 8)) & 1);
    };
    std::set<std::pair<int, int>> letter;
    std::vector<std::pair<int, int>> todo;
    for (int x = 0; x < glyph.width; ++x)
        if (inked(x, font.ascent - 1)) todo.emplace_back(x, font.ascent - 1);
    int top = font.ascent;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (!letter.emplace(x, y).second) continue;
        top = std::min(top, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (inked(x + dx, y + dy)) todo.emplace_back(x + dx, y + dy);
    }
    return font.ascent - top;
}

// A glyph's inked rows above the baseline, each as '#' and '.' from the pen on.
std::vector<std::string> rows_above_baseline(const pc::FonFont& font, int c) {
    const pc::FonGlyph& glyph = *pc::fon_glyph(font, static_cast<unsigned char>(c));
    const int row_bytes = pc::fon_row_bytes(glyph.width);
    std::vector<std::string> rows;
    for (int y = 0; y < font.ascent; ++y) {
        std::string row(static_cast<size_t>(pc::FON_MAX_BEARING + pc::FON_MAX_WIDTH), '.');
        for (int x = 0; x < glyph.width; ++x)
            if ((glyph.rows[static_cast<size_t>(y * row_bytes + x / 8)] >> (7 - x % 8)) & 1)
                row[static_cast<size_t>(glyph.left + pc::FON_MAX_BEARING + x)] = '#';
        if (!rows.empty() || row.find('#') != std::string::npos) rows.push_back(row);
    }
    return rows;
}

// How many of the plain capital's rows an accented one keeps, in order,
// whether or not its accent touches the letter.  A row is kept in a row
// that differs from it by two pixels at the most, as the same letter
// rendered under an accent may.
size_t rows_kept(const std::vector<std::string>& capital, const std::vector<std::string>& accented) {
    const auto alike = [](const std::string& a, const std::string& b) {
        int differ = 0;
        for (size_t x = 0; x < a.size(); ++x) differ += a[x] != b[x];
        return differ <= 2;
    };
    std::vector<std::vector<size_t>> common(capital.size() + 1, std::vector<size_t>(accented.size() + 1, 0));
    for (size_t i = 1; i <= capital.size(); ++i)
        for (size_t j = 1; j <= accented.size(); ++j)
            common[i][j] = alike(capital[i - 1], accented[j - 1]) ? common[i - 1][j - 1] + 1
                                                                  : std::max(common[i - 1][j], common[i][j - 1]);
    return common[capital.size()][accented.size()];
}

// A letter of ISO 8859-1 written in UTF-8, for messages.
std::string utf8(unsigned char c) {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    return {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
}

// An accented capital is drawn as its capital with an accent: its letter
// stands taller than the same small letter's and keeps all the plain
// capital's rows but one at most, and its accent shows (it is unlike the
// plain capital and the other accented forms of it).  Where an accent
// rises above the cell, the rows must come from the accent, not from the
// letter.
TEST_F(Fonts, AccentedCapitalsStandAsTallAsTheirCapitalsInEveryFace) {
    // ISO 8859-1's accented capitals and the capital under each accent.
    const std::string capitals = "\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD1"
                                 "\xD2\xD3\xD4\xD5\xD6\xD9\xDA\xDB\xDC\xDD";
    const std::string plain = "AAAAAACEEEEIIIINOOOOOUUUUY";
    for (const BuiltFace& face : built_faces) {
        pc::FonFont font;
        ASSERT_TRUE(pc::read_fon_file(built_path(face), font)) << face.file;
        for (size_t i = 0; i < capitals.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(capitals[i]);
            const unsigned char small = static_cast<unsigned char>(plain[i] + ('a' - 'A'));
            const std::string what = std::string(face.file) + ": " + utf8(c) + " (" + std::to_string(c) + ")";
            EXPECT_GT(letter_height(font, c), letter_height(font, small)) << what << " is no taller than " << utf8(small);
            const std::vector<std::string> capital = rows_above_baseline(font, plain[i]);
            // In the 640 x 200 faces' seven rows a ring on a whole A would
            // close on its apex: Å is drawn by hand there, its A lower.
            if (c != 0xC5 || face.screen_lines == 0) {
                EXPECT_GE(rows_kept(capital, rows_above_baseline(font, c)) + 1, capital.size())
                    << what << " has lost more than one row of " << plain[i];
            }
            EXPECT_NE(pc::fon_glyph(font, c)->rows, pc::fon_glyph(font, static_cast<unsigned char>(plain[i]))->rows)
                << what << " shows no accent on " << plain[i];
            for (size_t j = 0; j < i; ++j) {
                if (plain[j] != plain[i]) continue;
                EXPECT_NE(pc::fon_glyph(font, c)->rows, pc::fon_glyph(font, static_cast<unsigned char>(capitals[j]))->rows)
                    << what << " looks like " << utf8(static_cast<unsigned char>(capitals[j]));
            }
        }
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

namespace {

// The status line and the text screens write every letter of ISO 8859-1:
// each has a cell of the cells' code page, with ink, unlike every other
// letter's cell and unlike its letter without the accent.
TEST(CellFonts, EveryLetterOfIso8859_1HasItsOwnInkedCell) {
    std::vector<uint8_t> bytes;
    for (uint16_t code = 0xC0; code <= 0xFF; ++code) {
        if (code == 0xF7) continue;   // the division sign
        int found = -1;
        for (int high = 0; high < 128; ++high)
            if (pc::CODE_PAGE_437_HIGH[high] == code) found = 0x80 + high;
        ASSERT_GE(found, 0) << "U+" << std::hex << code << " has no cell";
        bytes.push_back(static_cast<uint8_t>(found));
    }
    for (const int16_t height : {8, 14, 16}) {
        const pc::CellFont& font = pc::cell_font(height);
        const auto glyph = [&](int c) {
            return std::vector<uint8_t>(font.rows + c * font.height, font.rows + (c + 1) * font.height);
        };
        for (size_t i = 0; i < bytes.size(); ++i) {
            const std::vector<uint8_t> rows = glyph(bytes[i]);
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](uint8_t row) { return row != 0; }))
                << "cell " << int(bytes[i]) << " at height " << height;
            for (size_t j = 0; j < i; ++j) EXPECT_NE(rows, glyph(bytes[j])) << int(bytes[i]) << " " << int(bytes[j]);
            for (int ascii : {'A', 'E', 'I', 'O', 'U', 'Y', 'a', 'o', 'y'})
                EXPECT_NE(rows, glyph(ascii)) << int(bytes[i]) << " looks like " << char(ascii);
        }
    }
}

}  // namespace

namespace {

// A cell's rows from the top.
std::vector<uint8_t> cell_rows(const pc::CellFont& font, int cell) {
    return std::vector<uint8_t>(font.rows + cell * font.height, font.rows + (cell + 1) * font.height);
}

// How far a cell's letter reaches above the row under it (`bottom`, the
// capitals' lowest row): the top of the ink joined to that row, across
// corners too.
int cell_letter_height(const std::vector<uint8_t>& rows, int bottom) {
    const auto inked = [&](int x, int y) {
        return x >= 0 && x < 8 && y >= 0 && y < static_cast<int>(rows.size()) && ((rows[static_cast<size_t>(y)] >> (7 - x)) & 1);
    };
    std::set<std::pair<int, int>> letter;
    std::vector<std::pair<int, int>> todo;
    for (int x = 0; x < 8; ++x)
        if (inked(x, bottom)) todo.emplace_back(x, bottom);
    int top = bottom + 1;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (y > bottom || !letter.emplace(x, y).second) continue;
        top = std::min(top, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (inked(x + dx, y + dy)) todo.emplace_back(x + dx, y + dy);
    }
    return bottom + 1 - top;
}

// The status line and the text screens: an accented capital stands taller
// than its small letter and at most a row lower than its capital.  In the
// 8-row cells Å and the U's keep the console font's shorter letter: their
// accents would run into the ring's A or the U's stems.
TEST(CellFonts, AccentedCapitalsStandAsTallAsTheirCapitals) {
    const std::string capitals = "\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD1"
                                 "\xD2\xD3\xD4\xD5\xD6\xD9\xDA\xDB\xDC\xDD";
    const std::string plain = "AAAAAACEEEEIIIINOOOOOUUUUY";
    for (const int16_t height : {8, 14, 16}) {
        const pc::CellFont& font = pc::cell_font(height);
        std::vector<uint8_t> o = cell_rows(font, 'O');
        int bottom = height - 1;
        while (bottom > 0 && o[static_cast<size_t>(bottom)] == 0) --bottom;
        for (size_t i = 0; i < capitals.size(); ++i) {
            const auto code = static_cast<unsigned char>(capitals[i]);
            if (height == 8 && (code == 0xC5 || plain[i] == 'U')) continue;
            int cell = -1;
            for (int high = 0; high < 128; ++high)
                if (pc::CODE_PAGE_437_HIGH[high] == code) cell = 0x80 + high;
            ASSERT_GE(cell, 0);
            const std::string what = "height " + std::to_string(height) + ": " + utf8(code);
            const int letter = cell_letter_height(cell_rows(font, cell), bottom);
            EXPECT_GT(letter, cell_letter_height(cell_rows(font, plain[i] + ('a' - 'A')), bottom))
                << what << " is no taller than its small letter";
            EXPECT_GE(letter, cell_letter_height(cell_rows(font, plain[i]), bottom) - 1) << what << " stands lower than " << plain[i];
            EXPECT_NE(cell_rows(font, cell), cell_rows(font, plain[i])) << what << " shows no accent";
        }
    }
}

}  // namespace
