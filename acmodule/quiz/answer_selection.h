// Answer selection: a question and its numbered choices, marked with F1 to
// F5 and submitted with F10.  An answer mask has bit 0 for F1 ... bit 4 for F5.
#pragma once

#include <cstdint>

// count question lines from (100, 500) downwards.
void show_question(const char* const* lines, int16_t count);
// The separators, count (4 or 5) choices with their key labels, and the
// answer prompt on the status line.
void show_choices(const char* const* lines, int16_t count);

// 1 when the submitted mask equals expected_mask, else 0.  ESC sets
// current_page to PAGE_HALTED instead of submitting.  A submitted answer is
// traced as "quiz PAGE CHOSEN EXPECTED" (current_page and the two masks).
int16_t ask_four_choice(int16_t expected_mask);
int16_t ask_five_choice(int16_t expected_mask);
