// The status line (character row 1) and the page history.
#pragma once

#include <cstdint>

void show_status_line(int16_t page);
void show_notice(const char* text);
void flush_keyboard();
void wait_for_navigation();
void push_history(int16_t page);
int16_t history_entry(int16_t index);
void fill_history(int16_t page);
