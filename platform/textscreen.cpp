/*
 * Keeps one window, its colours and a cursor in shared state, and turns window positions into the
 * raster module's cells. Text goes one character at a time through put_char(), which wraps by way
 * of next_row() and scrolls by way of scroll_up(). The cursor is held relative to the window and
 * must stay inside it, since cell_at() checks no bounds. Code that moves it calls show_cursor()
 * afterwards to bring the displayed one into step.
 */
#include "textscreen.h"

#include <cstdio>
#include <vector>

#include "keyboard.h"
#include "raster.h"
#include "trace.h"

namespace pc {
namespace {

struct TextScreen {
    int16_t left = 1;     // the window, in screen cells
    int16_t top = 1;
    int16_t right = TEXT_COLUMNS;
    int16_t bottom = TEXT_ROWS;
    uint8_t foreground = 7;
    uint8_t background = 0;
    int16_t column = 1;   // the cursor, inside the window
    int16_t row = 1;
};

TextScreen screen;

int16_t window_width() { return static_cast<int16_t>(screen.right - screen.left + 1); }
int16_t window_height() { return static_cast<int16_t>(screen.bottom - screen.top + 1); }

// The background takes the high four bits and the foreground the low four: 14 on 1 gives 0x1E.
uint8_t attribute() { return static_cast<uint8_t>(screen.background * 16 + screen.foreground); }

Cell& cell_at(int16_t column, int16_t row) {
    // Window origin and position both count from 1, hence the 2 taken off. In a window at column
    // 11, row 6, position (3, 2) has the zero-based indices 12 and 6, which is screen column 13,
    // row 7.
    return text_cells()[(screen.top + row - 2) * TEXT_COLUMNS + (screen.left + column - 2)];
}

void show_cursor() {
    set_text_cursor(static_cast<int16_t>(screen.left + screen.column - 1),
                    static_cast<int16_t>(screen.top + screen.row - 1), true);
}

void scroll_up() {
    // Goes from the top down, so that each row is copied before it is overwritten. A window of one
    // row skips this and is just blanked.
    for (int16_t row = 1; row < window_height(); ++row)
        for (int16_t column = 1; column <= window_width(); ++column)
            cell_at(column, row) = cell_at(column, static_cast<int16_t>(row + 1));
    for (int16_t column = 1; column <= window_width(); ++column)
        cell_at(column, window_height()) = Cell{' ', attribute()};
}

// Leaves the displayed cursor alone; the callers show it once the move is complete.
void next_row() {
    screen.column = 1;
    if (screen.row < window_height()) ++screen.row;
    else scroll_up();
}

void put_char(char c) {
    cell_at(screen.column, screen.row) = Cell{static_cast<uint8_t>(c), attribute()};
    // The wrap comes as soon as the last column is filled, not with the next character, so filling
    // the bottom right cell scrolls at once.
    if (screen.column < window_width()) ++screen.column;
    else next_row();
    show_cursor();
}

// Backspace over the character before the cursor, across a wrapped row too.
void erase_back() {
    // At the window's top left there is nowhere to go back to, and only the cell there is blanked.
    if (screen.column > 1) {
        --screen.column;
    } else if (screen.row > 1) {
        --screen.row;
        screen.column = window_width();
    }
    cell_at(screen.column, screen.row) = Cell{' ', attribute()};
    show_cursor();
}

// printf's text for one number, however wide the field asked for.
template <typename Number>
std::string formatted(const char* format, int16_t width, Number value, int precision = 0) {
    // The first call only measures. The buffer has one byte more for the terminator, and a failed
    // format (negative length) yields an empty string.
    int length = std::snprintf(nullptr, 0, format, static_cast<int>(width), precision, value);
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 0) + 1);
    std::snprintf(text.data(), text.size(), format, static_cast<int>(width), precision, value);
    return text.data();
}

}  // namespace

void reset_text_screen() {
    // Resets window, colours and cursor but leaves the cells as they are; clear_window() blanks
    // them.
    screen = TextScreen{};
    show_cursor();
}

void set_window(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    // Tested before anything is stored, so a refused call keeps the old cursor as well. What
    // passes is at least one cell in size and lies within the screen, which cell_at() relies on.
    if (left < 1 || top < 1 || right > TEXT_COLUMNS || bottom > TEXT_ROWS || left > right || top > bottom)
        return;
    screen.left = left;
    screen.top = top;
    screen.right = right;
    screen.bottom = bottom;
    screen.column = screen.row = 1;
    show_cursor();
}

void set_text_colour(int16_t colour) { screen.foreground = static_cast<uint8_t>(colour & 15); }

void set_text_background(int16_t colour) { screen.background = static_cast<uint8_t>(colour & 15); }

void clear_window() {
    for (int16_t row = 1; row <= window_height(); ++row)
        for (int16_t column = 1; column <= window_width(); ++column) cell_at(column, row) = Cell{' ', attribute()};
    screen.column = screen.row = 1;
    show_cursor();
}

void move_cursor(int16_t column, int16_t row) {
    if (column < 1 || row < 1 || column > window_width() || row > window_height()) return;
    screen.column = column;
    screen.row = row;
    show_cursor();
}

int16_t cursor_column() { return screen.column; }

int16_t cursor_row() { return screen.row; }

void write_string(const std::string& text) {
    // Traced before the output, while the cursor still stands where the text will begin.
    if (tracing()) {
        trace("cells " + std::to_string(screen.top + screen.row - 1) + " " +
              std::to_string(screen.left + screen.column - 1) + " " + quoted(utf8_of_cells(text)));
    }
    for (char c : text) put_char(c);
}

void write_integer(int32_t value, int16_t width) {
    // Precision 1 makes zero print as "0"; with precision 0, printf would print no digit for it.
    write_string(formatted("%*.*ld", width, static_cast<long>(value), 1));
}

void write_fixed(double value, int16_t width, int16_t decimals) {
    write_string(formatted("%*.*f", width, value, decimals));
}

void end_line() {
    next_row();
    show_cursor();
}

// Each character in `line` has been echoed once, so each one removed needs exactly one
// erase_back(). The echo uses put_char() directly and so writes no `cells` line to the trace.
std::string read_line(size_t limit) {
    std::string line;
    show_cursor();
    for (;;) {
        int16_t key = read_key();
        if (key == 0) {
            // Left unread, it would come back as the next key and could be taken for a typed
            // character.
            read_key();   // the scan code of an extended key
        } else if (key == KEY_ENTER) {
            end_line();
            return line;
        } else if (key == KEY_BACKSPACE) {
            if (!line.empty()) {
                line.pop_back();
                erase_back();
            }
        } else if (key == KEY_ESC) {
            for (; !line.empty(); line.pop_back()) erase_back();
        } else if (key >= 32 && key < 127 && line.size() < limit) {
            line += static_cast<char>(key);
            put_char(static_cast<char>(key));
        }
    }
}

}  // namespace pc
