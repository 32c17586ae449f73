// Asking a quiz of the catalogue.
#pragma once

#include <cstdint>

#include "quiz/quiz_catalogue.h"

enum class QuizOutcome : uint8_t { right, wrong, halted };

// Shows the question and its choices on a cleared frame and reads the
// answer: right or wrong after F10, halted after ESC.  A handed-in answer
// is traced as "quiz PAGE CHOSEN EXPECTED" (the page and the two sets).
QuizOutcome ask_quiz(const QuizRecord& quiz);
