// Text panels: a text block in a filled rectangle with a black drop shadow.
// A block is an array of screen lines; count is its number of lines plus one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

int16_t line_spacing();
void measure_text_block(const char* const* block, int16_t count, int16_t& x, int16_t& y,
                        int16_t& right, int16_t& bottom);
void draw_text_frame(int16_t left, int16_t top, int16_t right, int16_t bottom);
void draw_text_lines(const char* const* block, int16_t count, const int16_t& x, const int16_t& y);

// The panel of a block of line_count lines at the text position (x, y),
// written in colour 15; leaves the current colour at 15.
void show_text_block(const char* const* lines, int16_t line_count, int16_t x, int16_t y);

// The lines of a panel as the paragraphs they read as, for saying them: a
// paragraph starts at an indented line, or after a line that ends a
// sentence short of where its next word would have fitted, or at a key
// legend's line ("F10 exits", "F1 : increases frequency").  Runs of blanks
// become one.
std::vector<std::string> panel_paragraphs(const char* const* lines, int16_t line_count);

// How many places of a block hold a line: the lines stand first, the empty
// places after them.
template <int N>
constexpr int16_t lines_in(const char* const (&places)[N]) {
    int16_t count = 0;
    while (count < N && places[count] != nullptr) ++count;
    return count;
}
