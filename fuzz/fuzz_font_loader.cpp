// Feeds arbitrary bytes to the *.FON loader.  Whatever it accepts must hold
// together (every glyph as many rows as the cell) and, the format having one
// way to write each font, encode back to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/fon_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pc::FonFont font;
    if (!pc::decode_fon(data, size, font)) return 0;
    if (font.glyphs.size() != static_cast<size_t>(font.last - font.first) + 1) __builtin_trap();
    for (const pc::FonGlyph& glyph : font.glyphs)
        if (glyph.rows.size() != static_cast<size_t>(font.height) * pc::fon_row_bytes(glyph.width)) __builtin_trap();
    std::vector<uint8_t> again = pc::encode_fon(font);
    if (again.size() != size || std::memcmp(again.data(), data, size) != 0) __builtin_trap();
    return 0;
}
