// Answer selection: a question and its numbered choices, marked with F1 to
// F5 and submitted with F10.  An answer mask has bit 0 for F1 ... bit 4 for F5.
#pragma once

#include <cstdint>

// count question lines from (100, 500) downwards.
void show_question(const char* const* lines, int16_t count);
// The separators, count (4 or 5) choices with their key labels, and the
// answer prompt on the status line.
void show_choices(const char* const* lines, int16_t count);

// What a key read as (key, scan) does on a question of `choices` choices:
// scan is the code read after a 0 key.  F1 onwards mark or unmark their
// choice, F10 hands the marked set in, ESC halts; all else does nothing.
struct QuizKey {
    enum Action : uint8_t { none, toggle, submit, halt } action;
    int16_t choice;   // from 0, for toggle
};
QuizKey quiz_key(int16_t key, int16_t scan, int16_t choices);

// The marked set after a toggle of one choice.
constexpr int16_t toggled(int16_t mask, int16_t choice) {
    return static_cast<int16_t>(mask ^ (1 << choice));
}

struct Answer {
    bool halted;    // ESC, with nothing handed in
    int16_t mask;   // the set F10 handed in
};

// Reads keys until F10 or ESC, lighting each choice's key label while it
// is marked.
Answer read_answer(int16_t choices);
