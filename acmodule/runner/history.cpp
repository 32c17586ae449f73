/*
 * Stores the history in a fixed array that shifts by one place per push.
 */
#include "runner/history.h"

int16_t page_history[HISTORY_SIZE] = {};
int16_t history_depth = 0;

void push_history(int16_t page) {
    // From the end down, so each entry is copied before it is overwritten.
    for (int i = HISTORY_SIZE - 1; i > 0; --i) page_history[i] = page_history[i - 1];
    page_history[0] = page;
}

void fill_history(int16_t page) {
    for (int16_t& entry : page_history) entry = page;
}
