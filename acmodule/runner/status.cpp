// The status line: the prompt of a lesson page with its number, the quiz
// prompt and the notices.
#include "runner/status.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/language.h"
#include "platform/raster.h"
#include "platform/screen_description.h"
#include "platform/trace.h"

const char* lesson_prompt() { return pc::tr("status", ">> F10 Continues...ESC Halts..."); }

const char* lesson_keys() {
    const char* prompt = lesson_prompt();
    return std::strncmp(prompt, ">> ", 3) == 0 ? prompt + 3 : prompt;
}

const char* quiz_keys() { return pc::tr("status", "Select your answer(s), then press F10..."); }

void show_status_line(int16_t page) {
    pc::set_text_position(1, 1);
    if (page == 0) {
        pc::write_cells(quiz_keys());
        return;
    }
    pc::write_cells(lesson_prompt());
    char number[24];
    std::snprintf(number, sizeof number, pc::tr("status", "OKU Page #%5d"), page);
    pc::set_text_position(1, 65);
    pc::write_cells(number);
}

// A notice is said once, as it may be gone from the screen before the next
// wait for a key.
void show_notice(const char* text) {
    pc::set_text_position(1, 1);
    pc::write_cells(text);
    pc::describe_event(pc::utf8_of_cells(text));
}

void clear_status_line() {
    pc::set_text_position(1, 1);
    pc::write_cells(std::string(59, ' '));
}
