// The lesson runner's global state: the page to show next, the page history
// and the display mode.  It lives for the whole run.
#pragma once

#include <cstdint>

constexpr int16_t PAGE_COMPLETED = 999;
constexpr int16_t PAGE_HALTED = 9999;
constexpr int HISTORY_SIZE = 10;

extern int16_t current_page;
extern int16_t page_history[HISTORY_SIZE];
extern int16_t history_depth;
extern int16_t display_mode;   // 6, 8, 16 or 18 once the screen is set up
