#include "entry_screen.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "number_input.h"
#include "platform/language.h"
#include "platform/palette.h"
#include "platform/raster.h"
#include "platform/screen_description.h"
#include "platform/speaker.h"
#include "platform/textscreen.h"
#include "platform/trace.h"
#include "screen_words.h"
#include "sine_table.h"

namespace {

constexpr int16_t PROMPT_COLUMN = 5;
constexpr int16_t FIRST_ENTRY_ROW = 5;

// Cell colours of the screen.
using pc::BLUE;
using pc::RED;

// Where a column of the table starts, and how wide its values are.
constexpr int16_t NUMBER_COLUMN = 7;
constexpr int16_t FREQUENCY_COLUMN = 17;
constexpr int16_t AMPLITUDE_COLUMN = 37;
constexpr int16_t PHASE_COLUMN = 58;
constexpr int16_t REAL_WIDTH = 10;
constexpr int16_t REAL_DECIMALS = 2;
constexpr int16_t PHASE_WIDTH = 3;

// What a value refused with a beep is said to have to be.
const char* frequency_refused() {
    return pc::tr("describe", "Refused with a beep: the frequency must be a number from 0 to 20000 Hz.");
}
const char* amplitude_refused() {
    return pc::tr("describe", "Refused with a beep: the amplitude must be a number from 0 to 10.");
}
const char* phase_refused() {
    return pc::tr("describe", "Refused with a beep: the phase must be a whole number from 0 to 360 degrees.");
}

// Commands the prompt takes: 0 to 10, 22 and 99; others are asked again.
bool is_command(int16_t number) {
    return (number >= 0 && number <= SINE_COUNT) || number == COMMAND_CLEAR || number == COMMAND_STOP;
}

// What the screen says: the table as last drawn, then the prompts under it.
std::vector<std::string> screen_words;

// A prompt is said each time it is asked.
void describe_prompt(const std::string& line) {
    screen_words.push_back(line);
    pc::describe_screen(screen_words, screen_words.size() - 1);
}

// A prompt answered: its line now shows the value written over the typing.
void describe_answer(const std::string& value) {
    std::string& prompt = screen_words.back();
    const size_t range = prompt.rfind(" (");
    if (range != std::string::npos) prompt.erase(range);
    prompt += ": " + value;
    pc::describe_screen(screen_words);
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
    if (std::string_view(pc::decimal_separator()) != ".") {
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
    screen_words = table_words();
}

// "Enter Frequency # 3: ": each prompt starts on the row the cursor is on.
// The prompt is said with the range its column heading gives.
void write_prompt(const char* text, int16_t n, int16_t width, const char* range) {
    pc::move_cursor(PROMPT_COLUMN, pc::cursor_row());
    pc::write_string(text);
    pc::write_integer(n, width);
    pc::write_string(": ");
    save_cursor();
    describe_prompt(pc::utf8_of_cells(text) + " " + std::to_string(n) + " (" + range + "):");
}

// Asks until the value converts and lies in low..high; then writes it over
// what was typed.  `refused` says what the value must be.
void ask_real(double& value, double low, double high, const char* refused) {
    bool converted = false;
    for (;;) {
        restore_cursor();
        read_real_line(value, converted);
        if (converted && value >= low && value <= high) break;
        pc::describe_event(refused);
        error_beep();
    }
    restore_cursor();
    pc::write_fixed(value, REAL_WIDTH, REAL_DECIMALS);
    pc::end_line();
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f", value);
    describe_answer(shown);
}

void ask_int(int16_t& value, int16_t low, int16_t high) {
    bool converted = false;
    for (;;) {
        restore_cursor();
        read_int_line(value, converted);
        if (converted && value >= low && value <= high) break;
        pc::describe_event(phase_refused());
        error_beep();
    }
    restore_cursor();
    pc::write_integer(value, PHASE_WIDTH);
    pc::end_line();
    describe_answer(std::to_string(value));
}

void edit_entry(int16_t n) {
    SineEntry& entry = sine_table[n - 1];
    write_prompt(pc::tr("screen", "Enter Frequency #"), n, 2, pc::tr("describe", "0-20K Hz, 0 empties the entry"));
    ask_real(entry.frequency, 0, HIGHEST_FREQUENCY, frequency_refused());
    if (!(entry.frequency > DELETED_AT_OR_BELOW)) {
        entry.amplitude = 0;
        entry.phase = 0;
        return;
    }
    write_prompt(pc::tr("screen", "Enter Amplitude #"), n, 0, pc::tr("describe", "0-10"));
    ask_real(entry.amplitude, 0, HIGHEST_AMPLITUDE, amplitude_refused());
    write_prompt(pc::tr("screen", "Enter Phase #"), n, 0, pc::tr("describe", "0-360 degrees"));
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
        const char* command_prompt = pc::tr("screen", "Which do you wish to change? (0=PLOT,22=CLEAR,99=STOP) ");
        pc::write_string(command_prompt);
        save_cursor();
        std::string said = pc::utf8_of_cells(command_prompt);
        while (!said.empty() && said.back() == ' ') said.pop_back();
        // TRANSLATORS: said after the prompt "Which do you wish to change?...".
        describe_prompt(said + " " + pc::tr("describe", "1-10 edits that entry."));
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
