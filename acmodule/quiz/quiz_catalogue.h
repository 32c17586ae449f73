// The quizzes of the course: each one's question, its choices and the
// expected answer.  Where a right and a wrong answer lead stands in the
// page table.
#pragma once

#include <cstdint>
#include <span>

constexpr int MAX_QUESTION_LINES = 3;
constexpr int MAX_CHOICES = 5;   // one for each of F1 to F5

struct QuizRecord {
    int16_t page;
    const char* topic;                          // what it asks about, in a few words
    const char* question[MAX_QUESTION_LINES];   // the places after the last line stay empty
    const char* choices[MAX_CHOICES];           // 4 or 5, the one beside F1 first
    int16_t expected_mask;                      // bit 0 = choice 1 ... bit 4 = choice 5
};

extern const std::span<const QuizRecord> quiz_catalogue;

// The record of a quiz page, or nullptr.
const QuizRecord* find_quiz(int16_t page);
// A quiz's question and choices as the selected language shows them; the
// expected answer is the English one's.
QuizRecord shown_quiz(const QuizRecord& quiz);
