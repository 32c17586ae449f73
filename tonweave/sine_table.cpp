/*
 * Holds the table and the plot state as plain globals that other modules read and set directly.
 * find_lowest_frequency must run again after the entries change, as nothing here updates
 * lowest_frequency or can_plot along with them.
 */
#include "sine_table.h"

namespace {
constexpr double SHOWN_ABOVE = 0.999;
constexpr double PLOTTED_FROM = 0.999;
constexpr double SEARCH_START = 1E11;
}  // namespace

SineEntry sine_table[SINE_COUNT];
int16_t command_number = 0;
int16_t graph_driver = 0;
int16_t graph_mode = 0;
int16_t plot_width = 0;
int16_t plot_height = 0;
int16_t graph_error = 0;
bool stop_requested = false;
double lowest_frequency = SEARCH_START;
bool can_plot = false;

bool is_shown(const SineEntry& entry) { return entry.frequency > SHOWN_ABOVE; }

bool is_plotted(const SineEntry& entry) { return entry.frequency >= PLOTTED_FROM; }

void clear_sine_table() {
    for (SineEntry& entry : sine_table) entry = SineEntry{};
}

void find_lowest_frequency() {
    lowest_frequency = SEARCH_START;
    for (const SineEntry& entry : sine_table)
        if (entry.frequency < lowest_frequency && is_plotted(entry)) lowest_frequency = entry.frequency;
    // With no plotted entry the start value 1E11 still stands, above 20000, so can_plot is false.
    can_plot = !(lowest_frequency > HIGHEST_FREQUENCY);
}
