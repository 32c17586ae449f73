#include "screen_words.h"

#include <cstdio>

#include "sine_table.h"
#include "waveform_plot.h"

namespace {

std::string number(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// "4", "4 and 6", "2, 5 and 7 to 10": runs of three or more as ranges.
std::string entry_list(const std::vector<int>& entries) {
    std::vector<std::string> parts;
    for (size_t i = 0; i < entries.size();) {
        size_t j = i;
        while (j + 1 < entries.size() && entries[j + 1] == entries[j] + 1) ++j;
        if (j - i >= 2) {
            parts.push_back(std::to_string(entries[i]) + " to " + std::to_string(entries[j]));
        } else {
            for (size_t k = i; k <= j; ++k) parts.push_back(std::to_string(entries[k]));
        }
        i = j + 1;
    }
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

}  // namespace

std::vector<std::string> table_words() {
    std::vector<std::string> words = {"tonweave: the table of waves", "FREQUENCY SYNTHESIS PROGRAM",
                                      "Table: entry; frequency (0-20K Hz); amplitude (0-10); phase (0-360 degrees)"};
    std::vector<int> empty;
    for (int n = 1; n <= SINE_COUNT; ++n) {
        const SineEntry& entry = sine_table[n - 1];
        if (!is_shown(entry)) {
            empty.push_back(n);
            continue;
        }
        words.push_back("Row: " + std::to_string(n) + "; " + number("%.2f", entry.frequency) + " Hz; " +
                        number("%.2f", entry.amplitude) + "; " + std::to_string(entry.phase) + " degrees");
    }
    if (empty.size() == static_cast<size_t>(SINE_COUNT)) words.push_back("All ten entries are empty.");
    else if (empty.size() == 1) words.push_back("Entry " + entry_list(empty) + " is empty.");
    else if (!empty.empty()) words.push_back("Entries " + entry_list(empty) + " are empty.");
    return words;
}

std::vector<std::string> plot_words() {
    std::vector<std::string> frequencies;
    for (const SineEntry& entry : sine_table)
        if (is_plotted(entry)) frequencies.push_back(number("%g", entry.frequency));
    std::string list;
    for (size_t i = 0; i < frequencies.size(); ++i)
        list += (i == 0 ? "" : i + 1 == frequencies.size() ? " and " : ", ") + frequencies[i];
    const PlotColours colours = plot_colours(graph_mode);
    const char* component = colours.component == colours.sum ? "white" : "red";
    const std::string waves = frequencies.size() == 1
                                  ? "One wave, " + list + " Hz, drawn in " + component + ", and the sum in white over it"
                                  : std::to_string(frequencies.size()) + " waves, " + list + " Hz, each drawn in " +
                                        component + ", and their sum in white";
    const double period_ms = 1000 / lowest_frequency;
    return {"tonweave: the plot",
            "Picture: " + waves + ", in a frame with a dotted centre line; the plot spans one period of the lowest " +
                "frequency, " + number("%g", lowest_frequency) + " Hz (" +
                number(period_ms >= 100 ? "%.0f" : "%.3g", period_ms) + " ms).",
            "Press Enter to return to the table."};
}
