// The course as the programs around acmodule see it: the main path from the
// first page to the end, its quizzes in the order a student meets them, and
// for each remedial quiz the main quiz whose wrong answer led to it.  Worked
// out from the page table, so that a quiz added or taken out there is
// scored, counted and reported everywhere without another list to edit.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The pages along right answers from the first page, the last of them the
// page whose successor completes the module.
std::vector<int16_t> main_path();

// The quizzes on the main path, in order.
std::vector<int16_t> main_quizzes();

// The main quiz of a quiz page: the page itself on the main path, for a
// remedial quiz the main quiz whose chain of wrong answers reaches it first,
// 0 for a page that is neither.
int16_t main_quiz_of(int16_t page);

// The quizzes a stored record of version 1 ("1:" and a letter a quiz) scores,
// in its order: the main quizzes the course had when that format was made.
// A record keeps its meaning when quizzes come or go, so this never changes.
extern const std::span<const int16_t> record_version_1_quizzes;
