// The status line: the prompt of a lesson page with its number, the quiz
// prompt and the notices.
#include "runner/status.h"

#include <cstdio>
#include <string>

#include "platform/raster.h"
#include "platform/screen_description.h"

void show_status_line(int16_t page) {
    pc::set_text_position(1, 1);
    if (page == 0) {
        pc::write_cells(QUIZ_KEYS);
        return;
    }
    pc::write_cells(std::string(">> ") + LESSON_KEYS);
    char number[24];
    std::snprintf(number, sizeof number, "OKU Page #%5d", page);
    pc::set_text_position(1, 65);
    pc::write_cells(number);
}

// A notice is said once, as it may be gone from the screen before the next
// wait for a key.
void show_notice(const char* text) {
    pc::set_text_position(1, 1);
    pc::write_cells(text);
    pc::describe_event(text);
}

void clear_status_line() {
    pc::set_text_position(1, 1);
    pc::write_cells(std::string(59, ' '));
}
