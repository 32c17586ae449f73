/*
 * Tests the font format on one small font that is encoded, decoded, cut short and damaged byte by
 * byte. The sample's glyphs cover a one-byte row, a two-byte row and no bitmap at all, and the
 * offsets used for the damage are worked out from its layout, so changing the sample means
 * changing those cases too. The last test goes through real files in a temporary folder, including
 * kinds of path that must not be read as a font.
 */
#include "fon_format.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Whether the glyph's pixel at bitmap column x of cell row y is set.
bool fon_pixel(const pc::FonGlyph& glyph, int x, int y) {
    // The column must be checked against the width, since padding bits lie in the same bytes and
    // would otherwise be read as pixels.
    if (x < 0 || x >= glyph.width || y < 0) return false;
    size_t row_bytes = static_cast<size_t>(pc::fon_row_bytes(glyph.width));
    size_t index = static_cast<size_t>(y) * row_bytes + static_cast<size_t>(x / 8);
    if (index >= glyph.rows.size()) return false;
    // Bit 7 is the leftmost pixel: column 6 of 0x22 is shifted down by 1 to give 0x11, whose
    // lowest bit is set.
    return (glyph.rows[index] >> (7 - x % 8)) & 1;
}

// Three glyphs 'a'..'c' in a 5-row cell: a 3-wide one, a 9-wide one (two
// bytes a row) that starts left of the pen, and an empty one.
pc::FonFont sample_font() {
    pc::FonFont font;
    font.face = "test serif";
    font.height = 5;
    font.width = 4;
    font.ascent = 4;
    font.first = 'a';
    font.last = 'c';
    font.screen_lines = 200;
    font.glyphs.resize(3);
    font.glyphs[0] = {3, 0, 3, {0xA0, 0x40, 0xE0, 0x00, 0x20}};
    // Two bytes a row: the third byte, 0x41, opens row 1 and sets columns 1 and 7, while 0xFF,
    // 0x80 fills row 2 right across columns 0 to 8.
    font.glyphs[1] = {7, -1, 9, {0x80, 0x80, 0x41, 0x00, 0xFF, 0x80, 0x00, 0x00, 0x22, 0x00}};
    // No columns means no bitmap bytes, yet the glyph still has its table entry and moves the pen
    // by 2.
    font.glyphs[2] = {2, 0, 0, {}};
    return font;
}

constexpr size_t TABLE = pc::FON_HEADER_BYTES;          // glyph entries start here
// Three entries of 3 bytes after the 50-byte header put this at 59.
constexpr size_t BITMAPS = pc::FON_HEADER_BYTES + 3 * 3; // first glyph's rows start here


void write_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // A failed ASSERT leaves only this helper, not the test that called it, and needs a function
    // returning void.
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

TEST(FonFormat, RoundTripKeepsEveryFieldAndBit) {
    pc::FonFont written = sample_font();
    std::vector<uint8_t> bytes = pc::encode_fon(written);
    // 59 bytes of header and table, 5 rows of one byte for 'a' and 5 of two for 'b', 74 in all;
    // 'c' adds nothing.
    ASSERT_EQ(bytes.size(), BITMAPS + 5 + 10);
    pc::FonFont read;
    ASSERT_TRUE(pc::decode_fon(bytes.data(), bytes.size(), read));
    EXPECT_EQ(read.face, "test serif");
    EXPECT_EQ(read.height, 5);
    EXPECT_EQ(read.width, 4);
    EXPECT_EQ(read.ascent, 4);
    EXPECT_EQ(read.first, 'a');
    EXPECT_EQ(read.last, 'c');
    EXPECT_EQ(read.screen_lines, 200);
    ASSERT_EQ(read.glyphs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read.glyphs[i].advance, written.glyphs[i].advance) << i;
        EXPECT_EQ(read.glyphs[i].left, written.glyphs[i].left) << i;
        EXPECT_EQ(read.glyphs[i].width, written.glyphs[i].width) << i;
        EXPECT_EQ(read.glyphs[i].rows, written.glyphs[i].rows) << i;
    }
}

TEST(FonFormat, PixelsAndGlyphsAreFoundWhereTheyAre) {
    pc::FonFont font = sample_font();
    const pc::FonGlyph* b = pc::fon_glyph(font, 'b');
    ASSERT_NE(b, nullptr);
    // The address is compared, so the lookup must give the font's own glyph and not an equal one.
    EXPECT_EQ(b, &font.glyphs[1]);
    EXPECT_EQ(pc::fon_glyph(font, 'd'), nullptr);
    // The backquote is the character just before 'a', as 'd' is the one just after 'c': both ends
    // of the range are tried.
    EXPECT_EQ(pc::fon_glyph(font, '`'), nullptr);

    struct Case {
        int x, y;
        bool set;
    };
    const Case cases[] = {
        {0, 0, true},  {1, 0, false},  {8, 0, true},  // column 8 is bit 7 of a row's second byte
        {1, 1, true},  {7, 1, true},   {8, 1, false}, {0, 2, true}, {8, 2, true},
        {2, 4, true},  {6, 4, true},   {3, 4, false},
        {9, 2, false}, {-1, 0, false}, {0, 5, false},  // outside the bitmap
    };
    for (const Case& c : cases) EXPECT_EQ(fon_pixel(*b, c.x, c.y), c.set) << c.x << "," << c.y;
}

TEST(FonFormat, EveryTruncationIsRefused) {
    std::vector<uint8_t> bytes = pc::encode_fon(sample_font());
    pc::FonFont font;
    // Cuts at 0 to 73 bytes fall in the header, the table and the bitmaps in turn; the null
    // pointer is tried apart from them.
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(pc::decode_fon(bytes.data(), size, font)) << "cut at " << size;
    EXPECT_FALSE(pc::decode_fon(nullptr, 0, font));
}

TEST(FonFormat, DamagedFilesAreRefusedAndLeaveTheFontAlone) {
    struct Case {
        const char* damage;
        std::function<void(std::vector<uint8_t>&)> apply;
    };
    // Each case breaks one rule, though some by way of the sizes. Setting only the high byte of
    // the version gives 2 + 256 = 258, and of the height 5 + 65280 = 65285, so a reader that
    // ignored high bytes would be caught. Lowering the last character to 'b' leaves two entries,
    // and 50 + 6 + 15 = 71 bytes no longer match the 74. TABLE + 8 is the width of 'c', whose new
    // column would need 5 more bytes. The padding cases set a bit below the 3 columns of 'a' and
    // below the ninth column of 'b'.
    const Case cases[] = {
        {"bad magic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
        {"magic in lower case", [](std::vector<uint8_t>& b) { b[5] = 't'; }},
        {"version 0", [](std::vector<uint8_t>& b) { b[6] = 0; }},
        {"version 1", [](std::vector<uint8_t>& b) { b[6] = 1; }},
        {"version 3", [](std::vector<uint8_t>& b) { b[6] = 3; }},
        {"version 258", [](std::vector<uint8_t>& b) { b[7] = 1; }},
        {"no face name", [](std::vector<uint8_t>& b) { std::fill(b.begin() + 8, b.begin() + 40, 0); }},
        {"face name without its NUL", [](std::vector<uint8_t>& b) { std::fill(b.begin() + 8, b.begin() + 40, 'x'); }},
        {"control character in the face", [](std::vector<uint8_t>& b) { b[9] = 0x07; }},
        {"byte above ASCII in the face", [](std::vector<uint8_t>& b) { b[9] = 0xE9; }},
        {"garbage after the face's NUL", [](std::vector<uint8_t>& b) { b[39] = 'x'; }},
        {"height 0", [](std::vector<uint8_t>& b) { b[40] = 0; }},
        {"height 65", [](std::vector<uint8_t>& b) { b[40] = 65; }},
        {"height 65285", [](std::vector<uint8_t>& b) { b[41] = 0xFF; }},
        {"nominal width 0", [](std::vector<uint8_t>& b) { b[42] = 0; }},
        {"nominal width 65", [](std::vector<uint8_t>& b) { b[42] = 65; }},
        {"ascent below the cell", [](std::vector<uint8_t>& b) { b[44] = 6; }},
        {"first character after the last", [](std::vector<uint8_t>& b) { b[46] = 'd'; }},
        {"last character raised past the table", [](std::vector<uint8_t>& b) { b[47] = 'z'; }},
        {"last character lowered", [](std::vector<uint8_t>& b) { b[47] = 'b'; }},
        {"screen lines 4097", [](std::vector<uint8_t>& b) { b[48] = 0x01; b[49] = 0x10; }},
        {"advance 129", [](std::vector<uint8_t>& b) { b[TABLE] = 129; }},
        {"bearing -65", [](std::vector<uint8_t>& b) { b[TABLE + 1] = static_cast<uint8_t>(-65); }},
        {"bearing 65", [](std::vector<uint8_t>& b) { b[TABLE + 1] = 65; }},
        {"glyph width 65", [](std::vector<uint8_t>& b) { b[TABLE + 2] = 65; }},
        {"glyph width 255", [](std::vector<uint8_t>& b) { b[TABLE + 2] = 255; }},
        {"glyph widened: its rows run past the end", [](std::vector<uint8_t>& b) { b[TABLE + 2] = 9; }},
        {"empty glyph given a width", [](std::vector<uint8_t>& b) { b[TABLE + 8] = 1; }},
        {"padding bit set", [](std::vector<uint8_t>& b) { b[BITMAPS + 1] |= 0x01; }},
        {"padding bit set in a two-byte row", [](std::vector<uint8_t>& b) { b[BITMAPS + 5 + 1] |= 0x40; }},
        {"trailing byte", [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"oversize", [](std::vector<uint8_t>& b) { b.resize(pc::FON_MAX_FILE_BYTES + 1); }},
    };
    const std::vector<uint8_t> good = pc::encode_fon(sample_font());
    for (const Case& c : cases) {
        // Damage is done to a fresh copy, so no case builds on the one before.
        std::vector<uint8_t> bytes = good;
        c.apply(bytes);
        pc::FonFont font;
        // A marker that decoding would overwrite: it shows that even a file refused late, for a
        // padding bit say, has changed nothing in the caller's font.
        font.face = "untouched";
        EXPECT_FALSE(pc::decode_fon(bytes.data(), bytes.size(), font)) << c.damage;
        EXPECT_EQ(font.face, "untouched") << c.damage;
    }
}

TEST(FonFormat, FilesAreReadWholeAndRefusedWhenOversize) {
    // A folder of our own: other test programs may run at the same time.
    std::string pattern = testing::TempDir() + "fon_format_XXXXXX";
    // mkdtemp replaces the six X's in place, so pattern holds the folder's real name only after
    // this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern + "/";

    std::vector<uint8_t> bytes = pc::encode_fon(sample_font());
    pc::FonFont font;
    write_bytes(folder + "good.FON", bytes);
    EXPECT_TRUE(pc::read_fon_file(folder + "good.FON", font));
    EXPECT_EQ(font.face, "test serif");

    // The file still begins with the valid font and goes on in zeros, 4096 bytes past the limit.
    bytes.resize(pc::FON_MAX_FILE_BYTES + 4096, 0);
    write_bytes(folder + "huge.FON", bytes);
    EXPECT_FALSE(pc::read_fon_file(folder + "huge.FON", font));
    EXPECT_FALSE(pc::read_fon_file(folder + "missing.FON", font));
    EXPECT_FALSE(pc::read_fon_file(folder, font)) << "a folder is no font";
    // Nothing ever opens the pipe for writing, so a plain blocking open for reading would hang the
    // test here.
    ASSERT_EQ(mkfifo((folder + "pipe.FON").c_str(), 0644), 0);
    EXPECT_FALSE(pc::read_fon_file(folder + "pipe.FON", font)) << "a pipe is refused, not waited on";
    // The link has an ordinary font's name but leads to a device that never ends, so reading until
    // the end of the file would not return.
    ASSERT_EQ(symlink("/dev/zero", (folder + "zero.FON").c_str()), 0);
    EXPECT_FALSE(pc::read_fon_file(folder + "zero.FON", font)) << "a device is refused";
    // remove_all deletes the link itself and doesn't follow it to the device.
    std::filesystem::remove_all(folder);
}

}  // namespace
