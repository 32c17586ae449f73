// Every line of text the module shows: lesson blocks at 0 to 467, quiz
// questions at 468 to 499 and quiz choices at 500 to 574.
#pragma once

constexpr int TEXT_LINE_COUNT = 575;
extern const char* const text_lines[TEXT_LINE_COUNT];
