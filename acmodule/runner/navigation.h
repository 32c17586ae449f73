// Navigation on a lesson page: F10 goes on, F9 goes back through the page
// history, ESC halts the module.  The decision is a pure function; the wait
// reads the keys and applies it.
#pragma once

#include <cstdint>

#include "runner/history.h"

enum class NavigationKey : uint8_t { none, next, back, halt };

// What a key read as (key, scan) means on a lesson page: scan is the code
// read after a 0 key, and only there do F9 and F10 count.
NavigationKey navigation_key(int16_t key, int16_t scan);

struct NavigationStep {
    int16_t page;      // the page to show next
    int16_t depth;     // how far back in the history that is
    bool push;         // page goes into the history first
    bool notice;       // "can't back up further..."
};

// The step a navigation key makes.  `successor` is the page F10 leads to;
// F9 goes one deeper into the history, no deeper than its oldest entry.
NavigationStep navigation_step(NavigationKey key, int16_t successor, int16_t depth,
                               const int16_t (&history)[HISTORY_SIZE]);

// Discards the keys typed while the page was drawn, waits for F10, F9 or
// ESC and moves current_page, the history and its depth as they say.
void wait_for_navigation();
