// Size classes 1 (smallest) to 6 of the "tms rmn" face, remapped per display mode.
#pragma once

#include <cstdint>

// The lesson text's class: the panels' lines and the quizzes.
constexpr int16_t LESSON_SIZE_CLASS = 4;

void select_font(int16_t size_class);
