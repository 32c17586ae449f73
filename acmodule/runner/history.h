// The page history: the ten newest pages left with F10, newest first, and
// how far F9 has gone back through them.
#pragma once

#include <cstdint>

constexpr int HISTORY_SIZE = 10;

extern int16_t page_history[HISTORY_SIZE];
extern int16_t history_depth;

void push_history(int16_t page);
// Every entry set to the page: where the module starts.
void fill_history(int16_t page);
