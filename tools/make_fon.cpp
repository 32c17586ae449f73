// make_fon - renders one size of a face into a *.FON file through FreeType.
//
//   make_fon OUTPUT.FON FACE HEIGHT WIDTH SOURCE SIZE SCREEN_LINES [DRAWN]
//
// SIZE 0 takes a bitmap source's (PCF, gzipped or not) own strike; N renders
// the source at N pixels per em, WxH at H pixels per em tall and W wide (for
// the tall pixels of a low screen), each with its own hinting, one bit per
// pixel.  The printable ASCII glyphs are fitted into a cell of HEIGHT rows by
// their ink: the rows from the highest inked row to the lowest fill the cell,
// and spare rows are shared out, the odd one on top.  The letters and signs
// of ISO 8859-1 (160 to 255) follow in the same cell: where an accent would
// rise above it (or a cedilla reach below), the glyph gives up rows the
// reader misses least, so that the ASCII glyphs stand as they always did.
// An accented capital gives them up from its accent and the gap under it
// first, so that it keeps its capital's height, then one row of its letter,
// and only then the accent's last rows but one (see accent_row_to_spare);
// any other glyph a second blank row, then one of two like rows.  FACE is the name written into the file, WIDTH its nominal
// width.
//
// SCREEN_LINES 0 makes a face for any screen, with its source's spacing.  A
// face for one screen height is tuned to be read there: the cell is fitted to
// the ink of the letters and digits alone (a taller sign such as '$' loses
// the rows outside it, so that no glyph reaches further up or down than the
// letters do), and every glyph keeps one blank column after its ink and none
// of it left of the pen, so that neighbours never touch.
//
// DRAWN names a file of glyphs drawn by hand, which take the place of the
// rendered ones (see tools/drawn-glyphs/).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fon_format.h"

namespace {

constexpr int FIRST_CHAR = 32;
constexpr int LAST_ASCII = 126;
constexpr int FIRST_LATIN1 = 160;
constexpr int SOFT_HYPHEN = 173;   // never drawn: a face may lack it
constexpr int LAST_CHAR = 255;

// A glyph as FreeType rendered it: rows of one bit per pixel, row 0 with its
// top edge `top` pixels above the baseline.
struct Rendered {
    int advance = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<uint8_t> bits;   // rows x fon_row_bytes(width)
};

bool rendered_pixel(const Rendered& glyph, int x, int y) {
    return (glyph.bits[static_cast<size_t>(y) * pc::fon_row_bytes(glyph.width) + x / 8] >> (7 - x % 8)) & 1;
}

bool row_inked(const Rendered& glyph, int y) {
    for (int x = 0; x < glyph.width; ++x)
        if (rendered_pixel(glyph, x, y)) return true;
    return false;
}

bool render(FT_Face face, int c, Rendered& out) {
    FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(c));
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.rows > 0 && (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.pitch <= 0)) return false;
    out.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<int>(bitmap.width);
    out.rows = static_cast<int>(bitmap.rows);
    int row_bytes = pc::fon_row_bytes(out.width);
    out.bits.assign(static_cast<size_t>(out.rows) * row_bytes, 0);
    for (int y = 0; y < out.rows; ++y)
        for (int i = 0; i < row_bytes; ++i)
            out.bits[static_cast<size_t>(y) * row_bytes + i] = bitmap.buffer[y * bitmap.pitch + i];
    // Bits past the width are not ours to keep.
    if (out.width % 8 != 0)
        for (int y = 0; y < out.rows; ++y)
            out.bits[static_cast<size_t>(y) * row_bytes + row_bytes - 1] &= static_cast<uint8_t>(0xFF << (8 - out.width % 8));
    return true;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "make_fon: %s\n", message.c_str());
    return 1;
}

// The first and last inked column of a glyph, relative to the pen; false
// for a glyph without ink.
bool ink_columns(const Rendered& glyph, int& first, int& last) {
    first = 1000;
    last = -1000;
    for (int y = 0; y < glyph.rows; ++y)
        for (int x = 0; x < glyph.width; ++x)
            if (rendered_pixel(glyph, x, y)) {
                first = std::min(first, glyph.left + x);
                last = std::max(last, glyph.left + x);
            }
    return last >= first;
}

// Reads the glyphs of a drawn-glyph file into glyphs (indexed from
// FIRST_CHAR); each replaces the rendered bitmap and keeps the rendered
// glyph's place left of the pen and its advance, or more where its ink needs
// it.  A file's glyph is "glyph C ROWS" (C an ASCII or ISO 8859-1 character
// in UTF-8; ROWS: how many of its rows stand above the baseline) and then its
// rows of '#' and '.', all as wide.  Blank lines, "#" and lines that begin
// with "# " are comments.  False, with a
// message, for a file that breaks these rules.
bool read_drawn_glyphs(const char* path, std::vector<Rendered>& glyphs, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = std::string("cannot read ") + path;
        return false;
    }
    Rendered* glyph = nullptr;
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        const std::string where = std::string(path) + ":" + std::to_string(number) + ": ";
        if (line.empty() || line == "#" || line.rfind("# ", 0) == 0) {
            glyph = nullptr;
            continue;
        }
        if (line.rfind("glyph ", 0) == 0) {
            // C is one character, a letter of ISO 8859-1 written in UTF-8.
            int c = line.size() > 6 ? static_cast<unsigned char>(line[6]) : 0;
            size_t after = 7;
            if ((c == 0xC2 || c == 0xC3) && line.size() > 7) {
                c = (c & 0x1F) << 6 | (static_cast<unsigned char>(line[7]) & 0x3F);
                after = 8;
            }
            const char* number_at = line.size() > after + 1 && line[after] == ' ' ? line.c_str() + after + 1 : nullptr;
            char* end = nullptr;
            const long rows_above = number_at ? std::strtol(number_at, &end, 10) : -1;
            if (!number_at || end == number_at || *end != '\0' || rows_above < 0 || rows_above > pc::FON_MAX_HEIGHT ||
                c < FIRST_CHAR || c > LAST_CHAR || (c > LAST_ASCII && c < FIRST_LATIN1)) {
                error = where + "expected \"glyph C ROWS\"";
                return false;
            }
            glyph = &glyphs[static_cast<size_t>(c - FIRST_CHAR)];
            glyph->top = static_cast<int>(rows_above);
            glyph->width = 0;
            glyph->rows = 0;
            glyph->bits.clear();
            continue;
        }
        if (!glyph || line.find_first_not_of("#.") != std::string::npos ||
            (glyph->rows > 0 && static_cast<int>(line.size()) != glyph->width) ||
            static_cast<int>(line.size()) > pc::FON_MAX_WIDTH) {
            error = where + "a row of '#' and '.' as wide as the glyph's others, after its \"glyph\" line";
            return false;
        }
        glyph->width = static_cast<int>(line.size());
        const int row_bytes = pc::fon_row_bytes(glyph->width);
        glyph->bits.resize(static_cast<size_t>(glyph->rows + 1) * row_bytes, 0);
        for (int x = 0; x < glyph->width; ++x)
            if (line[static_cast<size_t>(x)] == '#')
                glyph->bits[static_cast<size_t>(glyph->rows) * row_bytes + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        ++glyph->rows;
    }
    return true;
}

// No ink left of the pen, and a blank column between the ink and the next pen.
void keep_apart(Rendered& glyph) {
    int first = 0, last = 0;
    if (!ink_columns(glyph, first, last)) return;
    if (first < 0) {
        glyph.left -= first;
        last -= first;
    }
    glyph.advance = std::max(glyph.advance, last + 2);
}

bool is_latin1_letter(int c) {
    return c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// For each capital of ISO 8859-1 from 192 on, the ASCII capital under its
// accent, or '-' for one without an accent above.  A small letter has rows
// to spare above it and keeps the rules of any glyph: where it must give
// one up, the gap that keeps the accent clear of an i's stem counts more.
constexpr char CAPITAL_UNDER_ACCENT[] = "AAAAAA-CEEEEIIII-NOOOOO--UUUUY--";
static_assert(sizeof CAPITAL_UNDER_ACCENT == 0xE0 - 0xC0 + 1);

char capital_under_accent(int c) { return c >= 0xC0 && c < 0xE0 ? CAPITAL_UNDER_ACCENT[c - 0xC0] : '-'; }

void remove_row(Rendered& glyph, int y) {
    const size_t row_bytes = pc::fon_row_bytes(glyph.width);
    glyph.bits.erase(glyph.bits.begin() + static_cast<std::ptrdiff_t>(y * row_bytes),
                     glyph.bits.begin() + static_cast<std::ptrdiff_t>((y + 1) * row_bytes));
    --glyph.rows;
    if (y < glyph.top) --glyph.top;   // the rows above move down, the baseline stays
}

int rows_differ(const Rendered& glyph, int a, int b) {
    int differ = 0;
    for (int x = 0; x < glyph.width; ++x) differ += rendered_pixel(glyph, x, a) != rendered_pixel(glyph, x, b);
    return differ;
}

// The row of [from, to) that a glyph misses least: a blank row beside
// another blank one, else one of two like inked rows, else a blank row,
// else the inked row most like the one under it; -1 when there is none.
int row_to_spare(const Rendered& glyph, int from, int to) {
    for (int y = from; y + 1 < to; ++y)
        if (!row_inked(glyph, y) && !row_inked(glyph, y + 1)) return y;
    for (int y = from; y + 1 < to; ++y)
        if (row_inked(glyph, y) && rows_differ(glyph, y, y + 1) == 0) return y;
    for (int y = from; y < to; ++y)
        if (!row_inked(glyph, y)) return y;
    int best = -1;
    for (int y = from; y + 1 < to; ++y)
        if (best < 0 || rows_differ(glyph, y, y + 1) < rows_differ(glyph, best, best + 1)) best = y;
    return best;
}

// A row of [from, to) in a stroke that only moves a column on from one row
// to the next (a slant), or -1.
int slant_row(const Rendered& glyph, int from, int to) {
    for (int y = from; y + 1 < to; ++y)
        if (row_inked(glyph, y) && row_inked(glyph, y + 1) && rows_differ(glyph, y, y + 1) <= 2) return y;
    return -1;
}

// The upper of the two neighbouring inked rows of [from, to) most like each
// other, or -1.
int most_alike_rows(const Rendered& glyph, int from, int to) {
    int best = -1;
    for (int y = from; y + 1 < to; ++y)
        if (row_inked(glyph, y) && row_inked(glyph, y + 1) &&
            (best < 0 || rows_differ(glyph, y, y + 1) < rows_differ(glyph, best, best + 1)))
            best = y;
    return best;
}

// The row an accented capital misses least, its accent standing in rows
// [first, letter) above its letter, or -1 for the rules of any glyph.  The
// accent gives up a second blank row under it, one of two like rows, a row
// of its slant while two stay, and the blank row that parts it from the
// letter; then the letter gives up one row, the one most like its neighbour
// (a capital a row low reads better than an accent that no longer tells an
// acute from a grave); then the accent goes down to two rows, then to its
// top row.
int accent_row_to_spare(const Rendered& glyph, int first, int letter, bool letter_gave) {
    int inked = 0;
    for (int y = first; y < letter; ++y) inked += row_inked(glyph, y);
    for (int y = first; y + 1 < letter; ++y)
        if (!row_inked(glyph, y) && !row_inked(glyph, y + 1)) return y;
    for (int y = first; y + 1 < letter; ++y)
        if (row_inked(glyph, y) && row_inked(glyph, y + 1) && rows_differ(glyph, y, y + 1) == 0) return y;
    if (inked > 2 && slant_row(glyph, first, letter) >= 0) return slant_row(glyph, first, letter);
    for (int y = first; y < letter; ++y)
        if (!row_inked(glyph, y)) return y;
    if (!letter_gave && most_alike_rows(glyph, letter, std::min(glyph.top, glyph.rows)) >= 0)
        return most_alike_rows(glyph, letter, std::min(glyph.top, glyph.rows));
    if (inked > 2) return most_alike_rows(glyph, first, letter);
    // The row kept is the top one, which leans as the accent does.
    if (inked > 1 && slant_row(glyph, first, letter) >= 0) return slant_row(glyph, first, letter) + 1;
    return inked > 1 && most_alike_rows(glyph, first, letter) >= 0 ? most_alike_rows(glyph, first, letter) + 1 : -1;
}

// Squeezes a glyph whose ink rises above `highest` pixels over the baseline
// or falls below `lowest`, row by row; false when it cannot be made to fit
// (a sign then loses the rows outside the cell, as a tall ASCII sign does).
// An accented capital's letter stands `letter_top` pixels over the
// baseline (0 for any other glyph): the rows above it are its accent's.
bool squeeze_into(Rendered& glyph, int highest, int lowest, int letter_top) {
    bool letter_gave = false;
    for (;;) {
        int first = 0;
        while (first < glyph.rows && !row_inked(glyph, first)) ++first;
        if (first == glyph.rows) return true;
        if (glyph.top - first <= highest) break;
        const int letter = std::min(glyph.top - letter_top, glyph.rows);
        int spare = letter_top > 0 ? accent_row_to_spare(glyph, first, letter, letter_gave) : -1;
        if (letter_top > 0 && spare >= letter) {
            letter_gave = true;
            --letter_top;   // the accent stands on a lower letter now
        }
        if (spare < 0) spare = row_to_spare(glyph, first + 1, std::min(glyph.top, glyph.rows));
        if (spare < 0) return false;
        remove_row(glyph, spare);
    }
    for (;;) {
        int last = glyph.rows - 1;
        while (last >= 0 && !row_inked(glyph, last)) --last;
        if (glyph.top - last - 1 >= lowest) return true;
        const int spare = row_to_spare(glyph, std::max(glyph.top, 0), last);
        if (spare < 0) return false;
        remove_row(glyph, spare);
    }
}

int make_font(FT_Face face, const char* output, const char* face_name, int height, int width, int screen_lines,
              const char* drawn) {
    // Between ASCII and ISO 8859-1 stand the control characters: no glyphs.
    std::vector<Rendered> glyphs(LAST_CHAR - FIRST_CHAR + 1);
    for (int c = FIRST_CHAR; c <= LAST_CHAR; ++c)
        if ((c <= LAST_ASCII || c >= FIRST_LATIN1) && !render(face, c, glyphs[static_cast<size_t>(c - FIRST_CHAR)]) &&
            c != SOFT_HYPHEN)
            return fail("no one-bit glyph for character " + std::to_string(c));
    std::string error;
    if (drawn && !read_drawn_glyphs(drawn, glyphs, error)) return fail(error);
    int ink_top = -1000, ink_bottom = 1000;   // pixels above the baseline
    for (int c = FIRST_CHAR; c <= LAST_CHAR; ++c) {
        Rendered& glyph = glyphs[static_cast<size_t>(c - FIRST_CHAR)];
        if (screen_lines > 0) keep_apart(glyph);
        if (c > LAST_ASCII || (screen_lines > 0 && !std::isalnum(c))) continue;
        for (int y = 0; y < glyph.rows; ++y) {
            if (!row_inked(glyph, y)) continue;
            ink_top = std::max(ink_top, glyph.top - y);
            ink_bottom = std::min(ink_bottom, glyph.top - y - 1);
        }
    }
    int span = ink_top - ink_bottom;
    if (span > height)
        return fail("the ink is " + std::to_string(span) + " rows tall, more than the cell's " + std::to_string(height));
    int spare = height - span;
    int ascent = ink_top + (spare + 1) / 2;
    // The cell rows a glyph may ink: for a screen's face, the letters' rows.
    const int first_row = screen_lines > 0 ? ascent - ink_top : 0;
    const int end_row = screen_lines > 0 ? ascent - ink_bottom : height;
    for (int c = FIRST_LATIN1; c <= LAST_CHAR; ++c) {
        int letter_top = 0;
        if (capital_under_accent(c) != '-') {
            const Rendered& letter = glyphs[static_cast<size_t>(capital_under_accent(c) - FIRST_CHAR)];
            int y = 0;
            while (y < letter.rows && !row_inked(letter, y)) ++y;
            letter_top = letter.top - y;
        }
        if (!squeeze_into(glyphs[static_cast<size_t>(c - FIRST_CHAR)], ascent - first_row, ascent - end_row, letter_top) &&
            is_latin1_letter(c))
            return fail("the letter " + std::to_string(c) + " does not fit the cell");
    }

    pc::FonFont font;
    font.face = face_name;
    font.height = static_cast<int16_t>(height);
    font.width = static_cast<int16_t>(width);
    font.ascent = static_cast<int16_t>(ascent);
    font.first = FIRST_CHAR;
    font.last = LAST_CHAR;
    font.screen_lines = static_cast<int16_t>(screen_lines);
    for (const Rendered& glyph : glyphs) {
        if (glyph.advance < 0 || glyph.advance > pc::FON_MAX_ADVANCE || glyph.width > pc::FON_MAX_WIDTH ||
            std::abs(glyph.left) > pc::FON_MAX_BEARING)
            return fail("a glyph is wider than the format allows");
        pc::FonGlyph out;
        out.advance = static_cast<uint8_t>(glyph.advance);
        out.left = static_cast<int8_t>(glyph.left);
        out.width = static_cast<uint8_t>(glyph.width);
        int row_bytes = pc::fon_row_bytes(glyph.width);
        out.rows.assign(static_cast<size_t>(height) * row_bytes, 0);
        for (int y = 0; y < glyph.rows; ++y) {
            int row = ascent - glyph.top + y;
            if (row < first_row || row >= end_row) continue;   // blank, or a sign taller than the letters
            for (int i = 0; i < row_bytes; ++i)
                out.rows[static_cast<size_t>(row) * row_bytes + i] = glyph.bits[static_cast<size_t>(y) * row_bytes + i];
        }
        font.glyphs.push_back(out);
    }

    std::vector<uint8_t> bytes = pc::encode_fon(font);
    pc::FonFont check;
    if (!pc::decode_fon(bytes.data(), bytes.size(), check)) return fail("the font does not fit the file format");
    std::FILE* file = std::fopen(output, "wb");
    if (!file) return fail(std::string("cannot write ") + output);
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) return fail(std::string("cannot write ") + output);
    return 0;
}

// SIZE as pixels per em across and down: "N" is N by N, "WxH" W by H, "0" none.
bool parse_size(const std::string& size, int& across, int& down) {
    char* end = nullptr;
    long first = std::strtol(size.c_str(), &end, 10);
    if (end == size.c_str() || first < 0 || first > 255) return false;
    if (*end == '\0') {
        across = down = static_cast<int>(first);
        return true;
    }
    if (*end != 'x' || first == 0) return false;
    const char* rest = end + 1;
    long second = std::strtol(rest, &end, 10);
    if (end == rest || *end != '\0' || second < 1 || second > 255) return false;
    across = static_cast<int>(first);
    down = static_cast<int>(second);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8 && argc != 9) {
        std::fprintf(stderr, "usage: make_fon OUTPUT.FON FACE HEIGHT WIDTH SOURCE SIZE SCREEN_LINES [DRAWN]\n");
        return 2;
    }
    int height = std::atoi(argv[3]);
    int width = std::atoi(argv[4]);
    int across = 0, down = 0;
    int screen_lines = std::atoi(argv[7]);
    if (height < 1 || height > pc::FON_MAX_HEIGHT || width < 1 || width > pc::FON_MAX_WIDTH ||
        !parse_size(argv[6], across, down) || screen_lines < 0 || screen_lines > pc::FON_MAX_SCREEN_LINES)
        return fail("height, width, size or screen lines out of range");

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return fail("FreeType does not start");
    FT_Face face = nullptr;
    int result = 0;
    if (FT_New_Face(library, argv[5], 0, &face) != 0) {
        result = fail(std::string("cannot read ") + argv[5]);
    } else {
        bool sized = down > 0 ? FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(across), static_cast<FT_UInt>(down)) == 0
                              : face->num_fixed_sizes > 0 && FT_Select_Size(face, 0) == 0;
        result = sized ? make_font(face, argv[1], argv[2], height, width, screen_lines, argc == 9 ? argv[8] : nullptr)
                       : fail(std::string("no bitmap strike or size in ") + argv[5]);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return result;
}
