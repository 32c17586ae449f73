// The quizzes of the course: question and choice blocks, the expected answer
// and where a right and a wrong answer lead.
#pragma once

#include <cstdint>

using AnswerOperation = int16_t (*)(int16_t expected_mask);

struct QuizRecord {
    int16_t page;
    int16_t first_question;   // position in text_lines
    int16_t question_lines;   // 1 to 3
    int16_t first_choice;     // position in text_lines
    int16_t choices;          // 4 or 5
    AnswerOperation ask;      // ask_four_choice or ask_five_choice, by the choices
    int16_t expected_mask;    // bit 0 = choice 1 ... bit 4 = choice 5
    int16_t next_if_right;
    int16_t next_if_wrong;
};

constexpr int QUIZ_COUNT = 16;
extern const QuizRecord quiz_catalogue[QUIZ_COUNT];

// The record of a quiz page, or nullptr.
const QuizRecord* find_quiz(int16_t page);

// The page routine of every quiz: asks the question of current_page's record
// and moves current_page to the right or wrong successor (or leaves
// PAGE_HALTED after ESC).  Takes (question lines, choices, unused).
void quiz_page(int16_t question_lines, int16_t choices, int16_t unused);
