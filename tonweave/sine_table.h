// sine_table - tonweave's global state: the ten sine waves, the last command,
// the graphics kind and mode found at start, and the plot's lowest frequency.
// It lives for the whole run and is lost at exit.
#pragma once

#include <cstdint>

struct SineEntry {
    double frequency = 0;   // 0 to 20000
    double amplitude = 0;   // 0 to 10.000001; 10 fills half the plot frame
    int16_t phase = 0;      // degrees, 0 to 360
};

constexpr int16_t SINE_COUNT = 10;
// Entries are numbered 1 to 10 as the user types them: entry n is sine_table[n - 1].
extern SineEntry sine_table[SINE_COUNT];

// The values an entry takes, typed at the prompts or read from a wave table.
constexpr double HIGHEST_FREQUENCY = 20000;
constexpr double HIGHEST_AMPLITUDE = 10.000001;
constexpr int16_t HIGHEST_PHASE = 360;
// A frequency at or below this deletes the entry: amplitude and phase become 0.
constexpr double DELETED_AT_OR_BELOW = 0.00001;

// The prompt's last answer: an entry's number, or one of the commands.
extern int16_t command_number;
constexpr int16_t COMMAND_PLOT = 0;
constexpr int16_t COMMAND_CLEAR = 22;
constexpr int16_t COMMAND_STOP = 99;
extern int16_t graph_driver;
extern int16_t graph_mode;
extern int16_t plot_width;    // 0 until a resolution is known
extern int16_t plot_height;
extern int16_t graph_error;
extern bool stop_requested;
extern double lowest_frequency;
extern bool can_plot;

// The table shows an entry whose frequency is greater than 0.999; the plot
// draws every one of at least 0.999, so exactly 0.999 is plotted unseen.
bool is_shown(const SineEntry& entry);
bool is_plotted(const SineEntry& entry);

void clear_sine_table();
// The smallest plotted frequency; can_plot when there is one.
void find_lowest_frequency();
