// The page to show next.  Besides the page numbers of the course it takes
// the two numbers that end the module.
#pragma once

#include <cstdint>

constexpr int16_t PAGE_COMPLETED = 999;
constexpr int16_t PAGE_HALTED = 9999;

extern int16_t current_page;
