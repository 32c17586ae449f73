// The status line, character row 1: the key prompt and the page number.
#pragma once

#include <cstdint>

// The keys the status line names on a lesson page and on a quiz.
constexpr const char* LESSON_KEYS = "F10 Continues...ESC Halts...";
constexpr const char* QUIZ_KEYS = "Select your answer(s), then press F10...";

// The lesson prompt with the page number; page 0 gives the quiz prompt.
void show_status_line(int16_t page);
void show_notice(const char* text);
// Columns 60 and beyond keep the page number of the last page that wrote one.
void clear_status_line();
