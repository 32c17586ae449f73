// fon_format - our own *.FON bitmap font files: one face in one size.
//
// A file is little-endian and laid out as follows; every field is checked
// on load and a file that breaks any rule is refused as a whole.
//
//   offset  bytes  field
//        0      6  magic "ACFONT"
//        6      2  version, 2
//        8     32  face name: 1 to 31 printable ASCII characters, then NULs
//       40      2  height of the cell in pixels, 1..64 (the font's height)
//       42      2  nominal width in pixels, 1..64
//       44      2  ascent: rows from the top of the cell to the baseline, 0..height
//       46      1  first character
//       47      1  last character, not below the first
//       48      2  screen lines: the pixel rows of the screen the bitmaps are
//                  drawn for, 0..4096; 0 for any screen
//       50  3 * n  one entry per character first..last:
//                    advance  (uint8, 0..128)  pixels the pen moves on
//                    left     (int8, -64..64)  bitmap column 0 relative to the pen
//                    width    (uint8, 0..64)   bitmap columns
//        .      .  the bitmaps, glyph after glyph: height rows of (width + 7) / 8
//                  bytes, bit 7 leftmost, the bits past the width 0
//
// The file ends right after the last bitmap.  Every glyph is as tall as the
// cell, so a glyph's row 0 is the top row of the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

constexpr char FON_MAGIC[6] = {'A', 'C', 'F', 'O', 'N', 'T'};
constexpr uint16_t FON_VERSION = 2;
constexpr size_t FON_HEADER_BYTES = 50;
constexpr size_t FON_FACE_BYTES = 32;
constexpr int FON_MAX_HEIGHT = 64;
constexpr int FON_MAX_WIDTH = 64;          // nominal width and bitmap width alike
constexpr int FON_MAX_ADVANCE = 128;
constexpr int FON_MAX_BEARING = 64;        // |left|
constexpr int FON_MAX_SCREEN_LINES = 4096;
// No valid file is longer: 256 glyphs of the widest and tallest bitmaps.
constexpr size_t FON_MAX_FILE_BYTES =
    FON_HEADER_BYTES + 256 * 3 + 256 * static_cast<size_t>(FON_MAX_HEIGHT) * ((FON_MAX_WIDTH + 7) / 8);

struct FonGlyph {
    uint8_t advance = 0;
    int8_t left = 0;
    uint8_t width = 0;
    std::vector<uint8_t> rows;   // height rows of fon_row_bytes(width) bytes
};

struct FonFont {
    std::string face;
    int16_t height = 0;
    int16_t width = 0;           // nominal
    int16_t ascent = 0;
    uint8_t first = 0;
    uint8_t last = 0;
    // A face drawn for the tall pixels of one screen height, say, names it;
    // 0 serves every screen.
    int16_t screen_lines = 0;
    std::vector<FonGlyph> glyphs;   // characters first..last
};

inline int fon_row_bytes(int width) { return (width + 7) / 8; }

// The glyph of a character, or nullptr when the font has none.
const FonGlyph* fon_glyph(const FonFont& font, unsigned char c);

// Fills font from the bytes of a file; false (font unspecified) when any
// field is out of its range or the size does not match.
bool decode_fon(const uint8_t* data, size_t size, FonFont& font);
// False as well for anything but a regular file, and for one longer than
// FON_MAX_FILE_BYTES.
bool read_fon_file(const std::string& path, FonFont& font);
// The bytes of a file holding font, as given (decode_fon is the check).
std::vector<uint8_t> encode_fon(const FonFont& font);

}  // namespace pc
