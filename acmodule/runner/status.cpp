// The status line: the prompt of a lesson page with its number, the quiz
// prompt and the notices.
#include "runner/status.h"

#include <cstdio>
#include <string>

#include "platform/language.h"
#include "platform/raster.h"

void show_status_line(int16_t page) {
    pc::set_text_position(1, 1);
    if (page == 0) {
        pc::write_cells(pc::tr("status", "Select your answer(s), then press F10..."));
        return;
    }
    pc::write_cells(pc::tr("status", ">> F10 Continues...ESC Halts..."));
    char number[24];
    std::snprintf(number, sizeof number, pc::tr("status", "OKU Page #%5d"), page);
    pc::set_text_position(1, 65);
    pc::write_cells(number);
}

void show_notice(const char* text) {
    pc::set_text_position(1, 1);
    pc::write_cells(text);
}

void clear_status_line() {
    pc::set_text_position(1, 1);
    pc::write_cells(std::string(59, ' '));
}
