// make_fon - renders one size of a face into a *.FON file through FreeType.
//
//   make_fon OUTPUT.FON FACE HEIGHT WIDTH SOURCE PIXELS_PER_EM
//
// With PIXELS_PER_EM 0 a bitmap source (PCF, gzipped or not) gives its own
// strike; otherwise the source is rendered at that size with its own
// hinting, one bit per pixel.  The
// printable ASCII glyphs are fitted into a cell of HEIGHT rows by their ink:
// the rows from the highest inked row of any glyph to the lowest fill the
// cell, and spare rows are shared out, the odd one on top.  FACE is the name
// written into the file, WIDTH its nominal width.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/fon_format.h"

namespace {

constexpr int FIRST_CHAR = 32;
constexpr int LAST_CHAR = 126;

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

int make_font(FT_Face face, const char* output, const char* face_name, int height, int width) {
    std::vector<Rendered> glyphs(LAST_CHAR - FIRST_CHAR + 1);
    int ink_top = -1000, ink_bottom = 1000;   // pixels above the baseline
    for (int c = FIRST_CHAR; c <= LAST_CHAR; ++c) {
        Rendered& glyph = glyphs[static_cast<size_t>(c - FIRST_CHAR)];
        if (!render(face, c, glyph)) return fail("no one-bit glyph for character " + std::to_string(c));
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

    pc::FonFont font;
    font.face = face_name;
    font.height = static_cast<int16_t>(height);
    font.width = static_cast<int16_t>(width);
    font.ascent = static_cast<int16_t>(ascent);
    font.first = FIRST_CHAR;
    font.last = LAST_CHAR;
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
            if (row < 0 || row >= height) continue;   // blank: the ink fits the cell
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: make_fon OUTPUT.FON FACE HEIGHT WIDTH SOURCE PIXELS_PER_EM\n");
        return 2;
    }
    int height = std::atoi(argv[3]);
    int width = std::atoi(argv[4]);
    int pixels_per_em = std::atoi(argv[6]);
    if (height < 1 || height > pc::FON_MAX_HEIGHT || width < 1 || width > pc::FON_MAX_WIDTH || pixels_per_em < 0)
        return fail("height, width or pixels per em out of range");

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return fail("FreeType does not start");
    FT_Face face = nullptr;
    int result = 0;
    if (FT_New_Face(library, argv[5], 0, &face) != 0) {
        result = fail(std::string("cannot read ") + argv[5]);
    } else {
        bool sized = pixels_per_em > 0 ? FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels_per_em)) == 0
                               : face->num_fixed_sizes > 0 && FT_Select_Size(face, 0) == 0;
        result = sized ? make_font(face, argv[1], argv[2], height, width)
                       : fail(std::string("no bitmap strike or size in ") + argv[5]);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return result;
}
