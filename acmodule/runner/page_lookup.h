// Page numbers no page answers to.  A start page or successor that no page
// answers to (0 among them) would loop for ever without reading a key; the
// module starts over at its first page instead.
#pragma once

#include <cstdint>

#include "runner/page_loop.h"

constexpr int16_t FIRST_PAGE = 10;

// The page itself when a page answers to it or it ends the module; otherwise
// FIRST_PAGE, or PAGE_HALTED when not even the first page is known.
int16_t known_page(const CoursePages& course, int16_t page);
