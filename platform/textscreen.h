// textscreen - the 80 x 25 text screen with windows, colours, formatted
// output and line input, written into the raster module's text cells.
//
// Columns and rows count from 1 inside the current window.  Output goes to
// the cells whatever the video mode; in a graphics mode they are simply not
// shown, and the next text mode starts from blank cells again.
// Depends on: raster, keyboard, trace.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pc {

// Back to the whole screen, light grey on black, cursor at the top left.
void reset_text_screen();

// The window in screen cells (left, top, right, bottom); the cursor goes to
// its top left.  Bad bounds are ignored, as the PC's own window call did.
void set_window(int16_t left, int16_t top, int16_t right, int16_t bottom);
void set_text_colour(int16_t colour);       // foreground, 0-15
void set_text_background(int16_t colour);   // 0-15
void clear_window();                        // blanks in the current background, cursor home

void move_cursor(int16_t column, int16_t row);   // ignored outside the window
int16_t cursor_column();
int16_t cursor_row();

// Output at the cursor; the cursor moves on, wraps at the window's right edge
// and scrolls the window up at its bottom.  Each call is traced as
// `cells ROW COL "TEXT"` in screen cells.
void write_string(const std::string& text);
// Right-aligned in `width` characters; a longer number takes what it needs
// (so width 0 writes no leading blanks).
void write_integer(int32_t value, int16_t width);
// Fixed-point with `decimals` decimals, right-aligned in `width` characters.
void write_fixed(double value, int16_t width, int16_t decimals);
void end_line();   // to column 1 of the next row, scrolling at the bottom

// Reads one line from the keyboard: printable keys are echoed (up to `limit`
// of them, the rest ignored), Backspace takes back the last one, Esc the whole
// line, Enter ends the line and moves to the start of the next row.  Other
// keys, extended ones too, are ignored.
std::string read_line(size_t limit);

}  // namespace pc
