// psf_to_cells - turns console fonts (PSF version 1 with a unicode table,
// gzipped or not) into the C++ source of the character-cell fonts, in the
// order of the cells' code page (code page 437 with ISO 8859-1's missing
// letters in place of its double-line box pieces, platform/code_page_437.h).
//
//   psf_to_cells OUTPUT.cpp FONT.psf.gz...
//
// Fonts are grouped by their glyph height; the first font of a height is its
// main source and later ones of the same height fill the characters it lacks.
// Each height becomes an array pc::cell_glyphs_<height> of 256 glyphs, with
// accented capitals that stand as tall as their capitals where the fonts
// draw them short (accented_capitals).
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/code_page_437.h"

namespace {

// Unicode of each character below 128, code page 437's; 0 has no picture
// (a blank cell).  The characters above are platform/code_page_437.h's.
constexpr uint16_t low_unicode[128] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
};

// Look-alikes for characters that console fonts tend to lack.
struct Alias {
    uint16_t wanted;
    uint16_t instead;
};
constexpr Alias aliases[] = {
    {0x25BA, 0x25B6},   // pointer right: triangle right
    {0x25C4, 0x25C0},   // pointer left: triangle left
};

// The console fonts draw some accented capitals as short as a small letter.
// Where a cell has rows above its capitals, such a letter's accent is set on
// the whole capital instead.  Where it has none (the 8-row cells), the
// capital stands a row lower under a one-row accent: a grave left of the
// middle, an acute right of it, a circumflex as two points, and a diaeresis
// or tilde as the top row of the font's own (FONTS_OWN).  Å, Ç and the U's
// keep the font's glyph: any accent on a U's top row runs into its stems,
// and the ring and the cedilla need rows of their own.
struct AccentedCapital {
    uint16_t code;
    char capital;
    uint8_t accent;   // the accent's row, bit 7 leftmost
};
constexpr uint8_t GRAVE = 0x60, ACUTE = 0x0C, CIRCUMFLEX = 0x28, FONTS_OWN = 0;
constexpr AccentedCapital accented_capitals[] = {
    {0xC0, 'A', GRAVE}, {0xC1, 'A', ACUTE}, {0xC2, 'A', CIRCUMFLEX}, {0xC3, 'A', FONTS_OWN}, {0xC4, 'A', FONTS_OWN},
    {0xC8, 'E', GRAVE}, {0xC9, 'E', ACUTE}, {0xCA, 'E', CIRCUMFLEX}, {0xCB, 'E', FONTS_OWN},
    {0xCC, 'I', GRAVE}, {0xCD, 'I', ACUTE}, {0xCE, 'I', CIRCUMFLEX}, {0xCF, 'I', FONTS_OWN},
    {0xD1, 'N', FONTS_OWN},
    {0xD2, 'O', GRAVE}, {0xD3, 'O', ACUTE}, {0xD4, 'O', CIRCUMFLEX}, {0xD5, 'O', FONTS_OWN}, {0xD6, 'O', FONTS_OWN},
    {0xDD, 'Y', ACUTE},
};

struct PsfFont {
    std::string path;
    int height = 0;
    std::vector<uint8_t> glyphs;           // count x height rows
    std::map<uint16_t, size_t> unicode;    // first glyph of each code point
};

bool read_all(const std::string& path, std::vector<uint8_t>& out) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) return false;
    uint8_t buffer[4096];
    int got = 0;
    while ((got = gzread(file, buffer, sizeof buffer)) > 0) out.insert(out.end(), buffer, buffer + got);
    bool ok = got == 0;
    gzclose(file);
    return ok;
}

// A version 1 file: magic 36 04, mode (1: 512 glyphs, 2: unicode table),
// glyph height, the glyphs, then per glyph its code points (16-bit) ended by
// FFFF, where FFFE starts the combining sequences, which we pass over.
bool load_psf(const std::string& path, PsfFont& font) {
    std::vector<uint8_t> data;
    if (!read_all(path, data) || data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) {
        std::fprintf(stderr, "psf_to_cells: %s is no PSF version 1 font\n", path.c_str());
        return false;
    }
    uint8_t mode = data[2];
    font.path = path;
    font.height = data[3];
    size_t count = (mode & 1) ? 512 : 256;
    size_t glyph_bytes = count * static_cast<size_t>(font.height);
    if (!(mode & 2) || font.height == 0 || data.size() < 4 + glyph_bytes) {
        std::fprintf(stderr, "psf_to_cells: %s has no unicode table or is cut short\n", path.c_str());
        return false;
    }
    font.glyphs.assign(data.begin() + 4, data.begin() + 4 + static_cast<std::ptrdiff_t>(glyph_bytes));
    size_t at = 4 + glyph_bytes;
    for (size_t glyph = 0; glyph < count && at + 1 < data.size(); ++glyph) {
        bool sequence = false;
        while (at + 1 < data.size()) {
            uint16_t code = static_cast<uint16_t>(data[at] | (data[at + 1] << 8));
            at += 2;
            if (code == 0xFFFF) break;
            if (code == 0xFFFE) sequence = true;
            else if (!sequence) font.unicode.emplace(code, glyph);
        }
    }
    return true;
}

// Some fonts map a character to an empty glyph: a later font's inked glyph
// is better then, and the empty one serves only when no font has ink for it.
const uint8_t* find_glyph(const std::vector<const PsfFont*>& sources, uint16_t code) {
    const uint8_t* blank = nullptr;
    for (const PsfFont* font : sources) {
        auto found = font->unicode.find(code);
        if (found == font->unicode.end()) continue;
        const uint8_t* glyph = &font->glyphs[found->second * static_cast<size_t>(font->height)];
        if (std::any_of(glyph, glyph + font->height, [](uint8_t row) { return row != 0; })) return glyph;
        if (!blank) blank = glyph;
    }
    return blank;
}

std::vector<uint8_t> cells_of(const std::vector<const PsfFont*>& sources) {
    int height = sources.front()->height;
    std::vector<uint8_t> cells(256 * static_cast<size_t>(height), 0);
    std::string missing;
    for (int c = 1; c < 256; ++c) {
        const uint16_t code = c < 128 ? low_unicode[c] : pc::CODE_PAGE_437_HIGH[c - 128];
        const uint8_t* glyph = find_glyph(sources, code);
        for (const Alias& alias : aliases)
            if (!glyph && alias.wanted == code) glyph = find_glyph(sources, alias.instead);
        if (glyph) std::copy(glyph, glyph + height, cells.begin() + static_cast<std::ptrdiff_t>(c) * height);
        else missing += " " + std::to_string(c);
    }
    if (!missing.empty())
        std::printf("psf_to_cells: no glyph at height %d for codes%s; those cells stay blank\n", height, missing.c_str());
    for (const AccentedCapital& letter : accented_capitals) {
        const auto cell = static_cast<size_t>(std::find(pc::CODE_PAGE_437_HIGH, pc::CODE_PAGE_437_HIGH + 128, letter.code) -
                                              pc::CODE_PAGE_437_HIGH) + 128;
        if (cell >= 256) continue;
        const auto capital = cells.begin() + static_cast<std::ptrdiff_t>(letter.capital) * height;
        const auto glyph = cells.begin() + static_cast<std::ptrdiff_t>(cell) * height;
        int top = 0, bottom = height - 1;
        while (top < height && capital[top] == 0) ++top;
        while (bottom > 0 && capital[bottom] == 0) --bottom;
        if (top > 0) {
            // Rows above the capitals: where the font's letter stands more
            // than a row low, its accent moves onto the whole capital.
            int letter_top = bottom, accent_bottom = 0;
            while (letter_top > 0 && glyph[letter_top - 1] != 0) --letter_top;
            accent_bottom = letter_top - 1;
            while (accent_bottom >= 0 && glyph[accent_bottom] == 0) --accent_bottom;
            if (letter_top <= top + 1 || accent_bottom < 0) continue;
            std::vector<uint8_t> accent(glyph, glyph + accent_bottom + 1);
            std::copy(capital, capital + height, glyph);
            for (int y = 0; y <= accent_bottom && top - 1 - y >= 0; ++y) glyph[top - 1 - y] = accent[static_cast<size_t>(accent_bottom - y)];
            continue;
        }
        const uint8_t accent = letter.accent != FONTS_OWN ? letter.accent : glyph[0];
        // The capital gives up the one of two like rows nearest its middle.
        int spare = -1;
        for (int y = 0; y < bottom; ++y)
            if (capital[y] == capital[y + 1] && (spare < 0 || std::abs(2 * y - bottom) < std::abs(2 * spare - bottom))) spare = y;
        if (spare < 0) spare = bottom / 2;
        std::copy(capital, capital + height, glyph);
        std::copy_backward(glyph, glyph + spare, glyph + spare + 1);
        glyph[0] = accent;
    }
    return cells;
}

std::string base_name(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool write_source(const std::string& path, const std::map<int, std::vector<const PsfFont*>>& by_height) {
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out) return false;
    std::fprintf(out, "// Generated by psf_to_cells: do not edit.  The character-cell fonts in the\n"
                      "// cells' code page order, bit 7 leftmost, from these console fonts:\n");
    for (const auto& [height, sources] : by_height)
        for (const PsfFont* font : sources) std::fprintf(out, "//   %s\n", base_name(font->path).c_str());
    std::fprintf(out, "#include <cstdint>\n\nnamespace pc {\n");
    for (const auto& [height, sources] : by_height) {
        std::vector<uint8_t> cells = cells_of(sources);
        std::fprintf(out, "\nextern const uint8_t cell_glyphs_%d[256 * %d];\n", height, height);
        std::fprintf(out, "const uint8_t cell_glyphs_%d[256 * %d] = {\n", height, height);
        for (int c = 0; c < 256; ++c) {
            std::fprintf(out, "   ");
            for (int row = 0; row < height; ++row) std::fprintf(out, " 0x%02X,", cells[static_cast<size_t>(c) * height + row]);
            std::fprintf(out, "  // %02X\n", c);
        }
        std::fprintf(out, "};\n");
    }
    std::fprintf(out, "\n}  // namespace pc\n");
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: psf_to_cells OUTPUT.cpp FONT.psf.gz...\n");
        return 2;
    }
    std::vector<PsfFont> fonts(static_cast<size_t>(argc - 2));
    for (int i = 2; i < argc; ++i)
        if (!load_psf(argv[i], fonts[static_cast<size_t>(i - 2)])) return 1;
    std::map<int, std::vector<const PsfFont*>> by_height;
    for (const PsfFont& font : fonts) by_height[font.height].push_back(&font);
    if (!write_source(argv[1], by_height)) {
        std::fprintf(stderr, "psf_to_cells: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
