/*
 * Converts between the bytes of a font file and a FonFont. Decoding goes from the fixed header to
 * the glyph table, whose widths give the size of the bitmaps, and the total must match the file
 * before a bitmap is touched. The result is built in a local font and handed over at the end, so a
 * refused file leaves the caller's font as it was. Encoding writes the same fields in the same
 * order without checking them.
 */
#include "fon_format.h"

#include <cstring>
#include <utility>

#include "small_file.h"

namespace pc {
namespace {

// Low byte first, whatever the machine's own order: 0x2C, 0x01 gives 44 + 256 = 300.
uint16_t read_u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void write_u16(std::vector<uint8_t>& out, int value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

bool in_range(int value, int low, int high) { return value >= low && value <= high; }

// 1 to 31 printable characters, and nothing but NULs after them.
bool decode_face(const uint8_t* field, std::string& face) {
    size_t length = 0;
    while (length < FON_FACE_BYTES && field[length] != 0) {
        if (!in_range(field[length], 0x20, 0x7E)) return false;
        ++length;
    }
    // A length of FON_FACE_BYTES means that the field ran out before a NUL was found.
    if (length == 0 || length == FON_FACE_BYTES) return false;
    for (size_t i = length; i < FON_FACE_BYTES; ++i)
        if (field[i] != 0) return false;
    face.assign(reinterpret_cast<const char*>(field), length);
    return true;
}

// Bits past the width are padding and must be clear: a file with stray bits
// there was not written by us.
bool padding_clear(const FonGlyph& glyph, int row_bytes) {
    // A 9-pixel row takes 2 bytes and leaves 7 spare bits, so the mask is 0x7F and the loop looks
    // at bytes 1, 3, 5 and so on, the last of each row. Widths 0 and 8 leave none.
    int spare = row_bytes * 8 - glyph.width;
    if (spare == 0) return true;
    uint8_t padding = static_cast<uint8_t>((1u << spare) - 1);
    for (size_t i = static_cast<size_t>(row_bytes) - 1; i < glyph.rows.size(); i += row_bytes)
        if (glyph.rows[i] & padding) return false;
    return true;
}

}  // namespace

const FonGlyph* fon_glyph(const FonFont& font, unsigned char c) {
    if (c < font.first || c > font.last) return nullptr;
    size_t index = static_cast<size_t>(c - font.first);
    // The table's own size is checked as well, since a font put together by hand may hold fewer
    // glyphs than first..last promises.
    return index < font.glyphs.size() ? &font.glyphs[index] : nullptr;
}

bool decode_fon(const uint8_t* data, size_t size, FonFont& font) {
    // The header's size is assured here, so the fixed offsets up to 49 can be read without further
    // checks.
    if (data == nullptr || size < FON_HEADER_BYTES || size > FON_MAX_FILE_BYTES) return false;
    if (std::memcmp(data, FON_MAGIC, sizeof FON_MAGIC) != 0) return false;
    if (read_u16(data + 6) != FON_VERSION) return false;

    FonFont out;
    if (!decode_face(data + 8, out.face)) return false;
    int height = read_u16(data + 40);
    int width = read_u16(data + 42);
    int ascent = read_u16(data + 44);
    if (!in_range(height, 1, FON_MAX_HEIGHT) || !in_range(width, 1, FON_MAX_WIDTH) ||
        !in_range(ascent, 0, height))
        return false;
    out.height = static_cast<int16_t>(height);
    out.width = static_cast<int16_t>(width);
    out.ascent = static_cast<int16_t>(ascent);
    out.first = data[46];
    out.last = data[47];
    if (out.first > out.last) return false;
    int screen_lines = read_u16(data + 48);
    if (screen_lines > FON_MAX_SCREEN_LINES) return false;
    out.screen_lines = static_cast<int16_t>(screen_lines);

    // With first not above last this is 1 to 256; both are widened to int before the subtraction,
    // so 0..255 gives 256 and doesn't wrap to 0.
    size_t count = static_cast<size_t>(out.last - out.first) + 1;
    size_t table_end = FON_HEADER_BYTES + 3 * count;
    if (size < table_end) return false;
    out.glyphs.resize(count);
    size_t bitmap_bytes = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* entry = data + FON_HEADER_BYTES + 3 * i;
        FonGlyph& glyph = out.glyphs[i];
        glyph.advance = entry[0];
        // Stored as two's complement: 0xFF is -1, a bitmap that starts one pixel left of the pen.
        glyph.left = static_cast<int8_t>(entry[1]);
        glyph.width = entry[2];
        if (glyph.advance > FON_MAX_ADVANCE || !in_range(glyph.left, -FON_MAX_BEARING, FON_MAX_BEARING) ||
            glyph.width > FON_MAX_WIDTH)
            return false;
        // Added only after the width has passed its check, so the sum stays at or below 256 * 64 *
        // 8 = 131072 bytes.
        bitmap_bytes += static_cast<size_t>(height) * fon_row_bytes(glyph.width);
    }
    // This equality is what keeps the copying below inside the data; it refuses short files and
    // trailing bytes alike.
    if (size != table_end + bitmap_bytes) return false;

    const uint8_t* bits = data + table_end;
    for (FonGlyph& glyph : out.glyphs) {
        int row_bytes = fon_row_bytes(glyph.width);
        size_t glyph_bytes = static_cast<size_t>(height) * row_bytes;
        glyph.rows.assign(bits, bits + glyph_bytes);
        bits += glyph_bytes;
        if (!padding_clear(glyph, row_bytes)) return false;
    }
    font = std::move(out);
    return true;
}

bool read_fon_file(const std::string& path, FonFont& font) {
    std::vector<uint8_t> bytes;
    int error = 0;
    // decode_fon runs only after a complete read, so a failed read doesn't touch font. The error
    // number is dropped: callers learn just that there is no font.
    return read_small_file(path, FON_MAX_FILE_BYTES, bytes, error) == FileResult::ok &&
           decode_fon(bytes.data(), bytes.size(), font);
}

std::vector<uint8_t> encode_fon(const FonFont& font) {
    std::vector<uint8_t> out(FON_MAGIC, FON_MAGIC + sizeof FON_MAGIC);
    write_u16(out, FON_VERSION);
    uint8_t face[FON_FACE_BYTES] = {};
    // The field starts as zeros, so a shorter name is padded with NULs. A name of 32 bytes or more
    // fills it without a NUL, and decode_fon refuses the result.
    std::memcpy(face, font.face.data(), font.face.size() < FON_FACE_BYTES ? font.face.size() : FON_FACE_BYTES);
    out.insert(out.end(), face, face + FON_FACE_BYTES);
    write_u16(out, font.height);
    write_u16(out, font.width);
    write_u16(out, font.ascent);
    out.push_back(font.first);
    out.push_back(font.last);
    write_u16(out, font.screen_lines);
    for (const FonGlyph& glyph : font.glyphs) {
        out.push_back(glyph.advance);
        out.push_back(static_cast<uint8_t>(glyph.left));
        out.push_back(glyph.width);
    }
    // A second pass, because the bitmaps begin only after the last table entry.
    for (const FonGlyph& glyph : font.glyphs) out.insert(out.end(), glyph.rows.begin(), glyph.rows.end());
    return out;
}

}  // namespace pc
