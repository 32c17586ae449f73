// The text of every lesson and demonstration page, as it stands on the
// screen, keyed by page number.
#pragma once

#include <cstdint>
#include <span>

// The most lines a page's panel holds.
constexpr int MAX_PAGE_LINES = 8;

struct PageText {
    int16_t page;
    const char* lines[MAX_PAGE_LINES];   // the places after the last line stay empty
};

extern const std::span<const PageText> lesson_texts;

// The text of a page, or nullptr when the page has none.
const PageText* find_page_text(int16_t page);
// A page's text as the selected language shows it.
PageText shown_text(const PageText& text);
