// The page loop: look current_page up, run its page, and after a lesson page
// wait for the navigation key; until the module is completed or halted.
#pragma once

#include <cstdint>

enum class PageKind : uint8_t { lesson, quiz, demonstration };

// The pages of a course as the loop sees them.
struct CoursePages {
    // True when a page answers to the number.
    bool (*has_page)(int16_t page);
    // Runs a page that has_page knows and returns its kind.  The page sets
    // current_page to the one that follows it; after a lesson page the
    // navigation key decides.
    PageKind (*run_page)(int16_t page);
};

void run_page_loop(const CoursePages& course);

// A start page or successor that no page answers to (0 among them) would
// loop for ever without reading a key; the module starts over at its first
// page instead.
constexpr int16_t FIRST_PAGE = 10;

// The page itself when a page answers to it or it ends the module; otherwise
// FIRST_PAGE, or PAGE_HALTED when not even the first page is known.
int16_t known_page(const CoursePages& course, int16_t page);
