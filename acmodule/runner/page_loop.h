// The page loop: look current_page up, run its page, and after a lesson page
// wait for the navigation key; until the module is completed or halted.
#pragma once

#include <cstdint>

enum class PageKind : uint8_t { lesson, quiz, demonstration };

// A lesson or demonstration routine takes (x, top y, line count); a quiz
// routine takes (question lines, choices, unused).
using PageRoutine = void (*)(int16_t, int16_t, int16_t);

struct DispatchEntry {
    int16_t page;
    PageKind kind;
    PageRoutine routine;
    int16_t arg1;
    int16_t arg2;
    int16_t arg3;
};

void run_page_loop(const DispatchEntry* entries, int count);
