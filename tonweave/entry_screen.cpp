#include "entry_screen.h"

#include <string_view>

#include "number_input.h"
#include "platform/language.h"
#include "platform/raster.h"
#include "platform/speaker.h"
#include "platform/textscreen.h"
#include "sine_table.h"

namespace {

constexpr int16_t PROMPT_COLUMN = 5;
constexpr int16_t FIRST_ENTRY_ROW = 5;

// Cell colours of the screen.
constexpr int16_t BLUE = 1;
constexpr int16_t RED = 4;

// Where a column of the table starts, and how wide its values are.
constexpr int16_t NUMBER_COLUMN = 7;
constexpr int16_t FREQUENCY_COLUMN = 17;
constexpr int16_t AMPLITUDE_COLUMN = 37;
constexpr int16_t PHASE_COLUMN = 58;
constexpr int16_t REAL_WIDTH = 10;
constexpr int16_t REAL_DECIMALS = 2;
constexpr int16_t PHASE_WIDTH = 3;


// Commands the prompt takes: 0 to 10, 22 and 99; others are asked again.
bool is_command(int16_t number) {
    return (number >= 0 && number <= SINE_COUNT) || number == COMMAND_CLEAR || number == COMMAND_STOP;
}

int16_t saved_column = 1;
int16_t saved_row = 1;

// Hercules (graph_mode 0) keeps the black full screen; every other screen
// has a red bottom row under a blue table.
void paint_colours() {
    if (graph_mode == 0) return;
    pc::set_window(1, 1, pc::TEXT_COLUMNS, pc::TEXT_ROWS);
    pc::set_text_background(RED);
    pc::clear_window();
    pc::set_window(1, 1, pc::TEXT_COLUMNS, pc::TEXT_ROWS - 1);
    pc::set_text_background(BLUE);
}

void draw_table() {
    paint_colours();
    pc::clear_window();
    pc::move_cursor(PROMPT_COLUMN, 2);
    pc::write_string(pc::tr("screen", "FREQUENCY SYNTHESIS PROGRAM"));
    // Numbers are read and written with a point in every language; where the
    // language writes a decimal comma the screen says so under the title.
    // TRANSLATORS: the decimal separator your language writes in prose.
    if (std::string_view(pc::tr("number", ".")) != ".") {
        pc::move_cursor(PROMPT_COLUMN, 3);
        pc::write_string(pc::tr("screen", "Type numbers with a decimal point: 2.5, not 2,5"));
    }
    pc::move_cursor(PROMPT_COLUMN, 4);
    // TRANSLATORS: each heading starts above its column of numbers (the
    // columns start at characters 3, 13, 33 and 54 of this line).
    pc::write_string(pc::tr("screen", "SINE#   FREQUENCY (0-20K)    AMPLITUDE (0-10)    PHASE (0-360)"));
    for (int16_t n = 1; n <= SINE_COUNT; ++n) {
        const SineEntry& entry = sine_table[n - 1];
        const int16_t row = static_cast<int16_t>(FIRST_ENTRY_ROW + n - 1);
        const bool shown = is_shown(entry);
        pc::move_cursor(NUMBER_COLUMN, row);
        pc::write_integer(n, 2);
        pc::move_cursor(FREQUENCY_COLUMN, row);
        if (shown) pc::write_fixed(entry.frequency, REAL_WIDTH, REAL_DECIMALS);
        else pc::write_string("          ");
        pc::move_cursor(AMPLITUDE_COLUMN, row);
        if (shown) pc::write_fixed(entry.amplitude, REAL_WIDTH, REAL_DECIMALS);
        else pc::write_string("          ");
        pc::move_cursor(PHASE_COLUMN, row);
        if (shown) pc::write_integer(entry.phase, PHASE_WIDTH);
        else pc::write_string("      ");
    }
}

// "Enter Frequency # 3: ": each prompt starts on the row the cursor is on.
void write_prompt(const char* text, int16_t n, int16_t width) {
    pc::move_cursor(PROMPT_COLUMN, pc::cursor_row());
    pc::write_string(text);
    pc::write_integer(n, width);
    pc::write_string(": ");
    save_cursor();
}

// Asks until the value converts and lies in low..high; then writes it over
// what was typed.
void ask_real(double& value, double low, double high) {
    bool converted = false;
    for (;;) {
        restore_cursor();
        read_real_line(value, converted);
        if (converted && value >= low && value <= high) break;
        error_beep();
    }
    restore_cursor();
    pc::write_fixed(value, REAL_WIDTH, REAL_DECIMALS);
    pc::end_line();
}

void ask_int(int16_t& value, int16_t low, int16_t high) {
    bool converted = false;
    for (;;) {
        restore_cursor();
        read_int_line(value, converted);
        if (converted && value >= low && value <= high) break;
        error_beep();
    }
    restore_cursor();
    pc::write_integer(value, PHASE_WIDTH);
    pc::end_line();
}

void edit_entry(int16_t n) {
    SineEntry& entry = sine_table[n - 1];
    write_prompt(pc::tr("screen", "Enter Frequency #"), n, 2);
    ask_real(entry.frequency, 0, HIGHEST_FREQUENCY);
    if (!(entry.frequency > DELETED_AT_OR_BELOW)) {
        entry.amplitude = 0;
        entry.phase = 0;
        return;
    }
    write_prompt(pc::tr("screen", "Enter Amplitude #"), n, 0);
    ask_real(entry.amplitude, 0, HIGHEST_AMPLITUDE);
    write_prompt(pc::tr("screen", "Enter Phase #"), n, 0);
    ask_int(entry.phase, 0, HIGHEST_PHASE);
}

}  // namespace

void save_cursor() {
    saved_column = pc::cursor_column();
    saved_row = pc::cursor_row();
}

void restore_cursor() { pc::move_cursor(saved_column, saved_row); }

void error_beep() { pc::beep(1000, 250); }

void show_entry_screen() {
    for (;;) {
        draw_table();
        pc::end_line();
        pc::end_line();
        pc::move_cursor(PROMPT_COLUMN, pc::cursor_row());
        pc::write_string(pc::tr("screen", "Which do you wish to change? (0=PLOT,22=CLEAR,99=STOP) "));
        save_cursor();
        bool converted = false;
        do {
            restore_cursor();
            read_int_line(command_number, converted);
        } while (!converted || !is_command(command_number));
        if (command_number == COMMAND_PLOT || command_number == COMMAND_STOP) return;
        if (command_number == COMMAND_CLEAR) clear_sine_table();
        else edit_entry(command_number);
    }
}
