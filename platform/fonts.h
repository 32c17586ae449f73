// fonts - proportional bitmap fonts read from *.FON files, chosen by option
// strings, measured and drawn onto the raster surface.
//
// Option strings: t'face' typeface, hN height, wN width, b best fit (the
// letters may come in any order; the face in single quotes).  Without a
// registered font, text falls back to the character-cell font of the mode.
// Depends on: raster, fon_format, cell_font, trace.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// Registers every *.FON file of the folder; returns how many faces and sizes
// were added, or a negative value when none could be.  A face and size that
// is registered already for the same screen height is kept (the first folder
// registered wins).  A face drawn for one screen height serves only a mode of
// that many lines, and there it is preferred to the same face for any screen.
int16_t register_fonts(const std::string& folder);
void unregister_fonts();

int16_t set_font(const std::string& options);  // 0 when set, negative when no font fits; traced
int16_t font_height();                        // pixel height of the current font
int16_t text_extent(std::string_view text);   // width in pixels in the current font
// Draws at the current position (the text's top-left corner) in the current
// colour, painting only the glyphs' 1 bits, and moves the position past it.
void draw_text(std::string_view text);

}  // namespace pc
