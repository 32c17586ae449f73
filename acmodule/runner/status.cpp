// The status line and the page history: F10 goes on, F9 goes back through
// the ten newest pages, ESC halts.
#include "runner/status.h"

#include <cstdio>

#include "platform/keyboard.h"
#include "platform/raster.h"
#include "runner/state.h"

void show_status_line(int16_t page) {
    pc::set_text_position(1, 1);
    if (page == 0) {
        pc::write_cells("Select your answer(s), then press F10...");
        return;
    }
    pc::write_cells(">> F10 Continues...ESC Halts...");
    char number[24];
    std::snprintf(number, sizeof number, "OKU Page #%5d", page);
    pc::set_text_position(1, 65);
    pc::write_cells(number);
}

void show_notice(const char* text) {
    pc::set_text_position(1, 1);
    pc::write_cells(text);
}

void flush_keyboard() {
    while (pc::key_waiting()) pc::read_key();
}

void wait_for_navigation() {
    flush_keyboard();
    // A plain key of value 67 or 68 is not F9 or F10: only the code after a
    // 0 counts as the extended code.
    int16_t extended = 0;
    int16_t key = 0;
    do {
        key = pc::read_key();
        if (key == 0) extended = pc::read_key();
    } while (extended != pc::SCAN_F10 && extended != pc::SCAN_F9 && key != pc::KEY_ESC);

    if (key == pc::KEY_ESC) {
        current_page = PAGE_HALTED;
    } else if (extended == pc::SCAN_F10) {
        history_depth = static_cast<int16_t>(history_depth > 0 ? history_depth - 1 : 0);
        push_history(current_page);
    } else {
        history_depth = static_cast<int16_t>(history_depth + 1);
        if (history_depth > HISTORY_SIZE - 1) {
            history_depth = HISTORY_SIZE - 1;
            show_notice("can't back up further...");
        }
        current_page = page_history[history_depth];
    }
}

void push_history(int16_t page) {
    for (int i = HISTORY_SIZE - 1; i > 0; --i) page_history[i] = page_history[i - 1];
    page_history[0] = page;
}

int16_t history_entry(int16_t index) { return page_history[index]; }

void fill_history(int16_t page) {
    for (int16_t& entry : page_history) entry = page;
}
