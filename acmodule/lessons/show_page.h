// The lesson page: a text block in a shadowed panel, the pictures beside it
// and the page number on the status line.
#pragma once

#include <cstdint>

// The panel of a block of line_count lines at the text position (x, y),
// written in colour 15; leaves the current colour at 15.
void show_text_block(const char* const* block, int16_t x, int16_t y, int16_t line_count);

// Draws the page of current_page's row and sets current_page to its successor.
void show_page(int16_t x, int16_t y, int16_t line_count);
