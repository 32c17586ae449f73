/*
 * Defines the runner's shared globals, each starting at zero.
 */
#include "runner/state.h"

int16_t current_page = 0;
int16_t page_history[HISTORY_SIZE] = {};
int16_t history_depth = 0;
int16_t display_mode = 0;
