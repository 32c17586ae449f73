/*
 * Drives the text screen through its public calls and scripted keys, then checks the cells, the
 * cursor and the trace file. Expected cells are given in screen coordinates while the calls take
 * window coordinates, so the tests also cover the conversion between them.
 */
#include "textscreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "keyboard.h"
#include "raster.h"
#include "trace.h"

namespace {

// Starts each test with an empty keyboard, the whole screen as window and the default colours.
// Keys left over are dropped at the end, so they cannot reach the next test.
class TextScreen : public ::testing::Test {
protected:
    void SetUp() override {
        pc::set_adapter(pc::Adapter::vga);
        pc::clear_keyboard();
        pc::set_quit_handler(on_quit);
        pc::reset_text_screen();
    }
    void TearDown() override {
        pc::clear_keyboard();
        pc::set_quit_handler(nullptr);
    }
    // A test that reads more keys than it scripted must fail, not end quietly.
    static void on_quit() {
        ADD_FAILURE() << "the key script ran out";
        // Ends the whole process with a failing status, so the tests after this one do not run
        // either.
        std::_Exit(1);
    }
    // A failed ASSERT_TRUE returns from this function only: the failure is recorded, but the
    // calling test goes on.
    static void type(const std::string& script) {
        std::vector<std::vector<pc::Key>> groups;
        std::string error;
        ASSERT_TRUE(pc::parse_key_script(script, groups, error)) << error;
        pc::set_key_script(groups);
    }
    // Screen row and column from 1.
    static const pc::Cell& cell(int column, int row) {
        return pc::text_cells()[(row - 1) * pc::TEXT_COLUMNS + (column - 1)];
    }
    // Takes the row first, the other way round from cell(), and `count` cells starting at column
    // `from`.
    static std::string row_text(int row, int from, int count) {
        std::string text;
        for (int column = from; column < from + count; ++column) text += static_cast<char>(cell(column, row).ch);
        return text;
    }
};

// The whole screen is cleared to 0x4E (14 on 4), then the window to 0x1E (14 on 1), so the
// attribute tells which clear touched a cell last. The three outside cells lie just past the left,
// right and bottom edges.
TEST_F(TextScreen, WindowsPlaceTheCursorAndClearOnlyThemselves) {
    pc::set_text_colour(14);
    pc::set_text_background(4);
    pc::clear_window();
    pc::set_window(11, 6, 20, 8);
    pc::set_text_background(1);
    pc::clear_window();
    pc::move_cursor(3, 2);
    EXPECT_EQ(pc::cursor_column(), 3);
    EXPECT_EQ(pc::cursor_row(), 2);
    pc::write_string("ab");
    EXPECT_EQ(cell(13, 7).ch, 'a');
    EXPECT_EQ(cell(13, 7).attr, 0x1E);
    EXPECT_EQ(cell(14, 7).ch, 'b');
    EXPECT_EQ(pc::cursor_column(), 5);
    EXPECT_EQ(cell(11, 6).attr, 0x1E) << "inside the window: the new background";
    EXPECT_EQ(cell(10, 6).attr, 0x4E) << "outside: the old one";
    EXPECT_EQ(cell(21, 8).attr, 0x4E);
    EXPECT_EQ(cell(11, 9).attr, 0x4E);

    // The window is 20 - 11 + 1 = 10 columns wide, so 11 is the first column refused.
    pc::move_cursor(11, 1);   // outside the window: ignored
    EXPECT_EQ(pc::cursor_column(), 5);
    pc::set_window(30, 5, 20, 8);   // bad bounds: ignored
    // The old window's last cell: reaching it shows that the refused bounds left the window's size
    // unchanged.
    pc::move_cursor(10, 3);
    EXPECT_EQ(pc::cursor_column(), 10);
}

TEST_F(TextScreen, OutputWrapsAtTheRightEdgeAndScrollsTheWindowAtItsBottom) {
    pc::set_window(5, 3, 8, 4);   // four columns, two rows
    // The "d" fills the first row and wraps; the "h" fills the second and scrolls at once, leaving
    // that row blank with the cursor at its start.
    pc::write_string("abcdefgh");
    // "abcd" was scrolled out of the window's first row by "efgh" wrapping on.
    EXPECT_EQ(row_text(3, 5, 4), "efgh");
    EXPECT_EQ(row_text(4, 5, 4), "    ");
    EXPECT_EQ(pc::cursor_column(), 1);
    EXPECT_EQ(pc::cursor_row(), 2);
    EXPECT_EQ(cell(9, 3).ch, ' ') << "nothing spills out of the window";
    pc::write_string("xy");
    // The cursor is already on the bottom row, so this scrolls "xy" up into screen row 3.
    pc::end_line();
    EXPECT_EQ(row_text(3, 5, 4), "xy  ");
    EXPECT_EQ(pc::cursor_row(), 2);
}

TEST_F(TextScreen, NumbersAreRightAlignedInTheirFields) {
    struct Case {
        // Chooses write_fixed() over write_integer(), for which `decimals` is not used.
        bool real;
        double value;
        int16_t width;
        int16_t decimals;
        const char* text;
    };
    const Case cases[] = {
        {false, 3, 2, 0, " 3"},           {false, 10, 2, 0, "10"},
        {false, 3, 0, 0, "3"},            {false, 0, 0, 0, "0"},
        {false, -45, 3, 0, "-45"},        {false, 12345, 3, 0, "12345"},
        {true, 440, 10, 2, "    440.00"}, {true, 0, 10, 2, "      0.00"},
        {true, 19999.996, 10, 2, "  20000.00"}, {true, 0.999, 10, 2, "      1.00"},
        {true, 123456789.5, 10, 2, "123456789.50"},
    };
    for (const Case& c : cases) {
        pc::reset_text_screen();
        pc::clear_window();
        if (c.real) pc::write_fixed(c.value, c.width, c.decimals);
        else pc::write_integer(static_cast<int32_t>(c.value), c.width);
        std::string expected = c.text;
        // Reads one cell more than the expected text, so that a number printed too long fails as
        // well.
        EXPECT_EQ(row_text(1, 1, static_cast<int>(expected.size()) + 1), expected + " ") << c.value;
    }
}

TEST_F(TextScreen, LineInputEchoesAndEdits) {
    struct Case {
        const char* keys;
        size_t limit;
        const char* line;
    };
    // The cases include Backspace on an empty line, which must not move the cursor, and keys past
    // the limit: with 5 allowed, "f" and "g" are dropped, Backspace takes the "e", and "x" fits
    // again.
    const Case cases[] = {
        {"440\n", 64, "440"},
        {"abc<BKSP>d\n", 64, "abd"},
        {"<BKSP><BKSP>a\n", 64, "a"},
        {"abc<ESC>xy\n", 64, "xy"},
        {"<F1>a<LEFT><TAB>b\n", 64, "ab"},
        {"abcdefg\n", 5, "abcde"},
        {"abcdefg<BKSP>x\n", 5, "abcdx"},
        {"\n", 64, ""},
    };
    for (const Case& c : cases) {
        pc::reset_text_screen();
        pc::clear_window();
        pc::move_cursor(3, 4);
        type(c.keys);
        EXPECT_EQ(pc::read_line(c.limit), c.line) << c.keys;
        std::string shown = c.line;
        // Eight cells are compared, more than any expected line fills, so characters that were
        // taken back must also be gone from the screen.
        EXPECT_EQ(row_text(4, 3, 8), shown + std::string(8 - shown.size(), ' ')) << c.keys;
        EXPECT_EQ(pc::cursor_column(), 1) << "Enter goes to the start of the next row";
        EXPECT_EQ(pc::cursor_row(), 5);
    }
}

TEST_F(TextScreen, BackspaceReturnsOverAWrappedRow) {
    pc::set_window(1, 1, 4, 3);
    // From column 3, "a" and "b" fill the first row and "c" and "d" go to the second. The third
    // Backspace starts at column 1 of row 2 and has to go back to column 4 of row 1 to remove the
    // "b".
    pc::move_cursor(3, 1);
    type("abcd<BKSP><BKSP><BKSP>\n");
    EXPECT_EQ(pc::read_line(64), "a");
    EXPECT_EQ(row_text(1, 1, 4), "  a ");
    EXPECT_EQ(row_text(2, 1, 4), "    ");
}

TEST_F(TextScreen, OutputIsTracedAtItsScreenCell) {
    std::string path = ::testing::TempDir() + "textscreen_trace.txt";
    ASSERT_TRUE(pc::open_trace(path));
    // Neither this nor the cursor move is traced, so the first line in the file comes from
    // write_string().
    pc::set_window(11, 6, 40, 10);
    pc::move_cursor(3, 2);
    pc::write_string("say \"hi\"");
    pc::write_integer(7, 3);
    pc::close_trace();
    std::ifstream file(path);
    std::string first, second;
    std::getline(file, first);
    std::getline(file, second);
    EXPECT_EQ(first, "cells 7 13 \"say \\\"hi\\\"\"");
    // The first text began at screen column 11 + 3 - 1 = 13 and is 8 characters long, so the
    // number's field starts at 21. Its leading blanks are part of the traced text.
    EXPECT_EQ(second, "cells 7 21 \"  7\"");
}

}  // namespace
