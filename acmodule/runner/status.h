// The status line, character row 1: the key prompt and the page number.
#pragma once

#include <cstdint>

// The status line's prompt on a lesson page (">> F10 Continues...ESC
// Halts..." in English), the keys it names without its arrows (as they are
// said), and the quiz prompt, in the selected language.
const char* lesson_prompt();
const char* lesson_keys();
const char* quiz_keys();

// The lesson prompt with the page number; page 0 gives the quiz prompt.
void show_status_line(int16_t page);
void show_notice(const char* text);
// Columns 60 and beyond keep the page number of the last page that wrote one.
void clear_status_line();
