#include "screen_words.h"

#include <cstdio>
#include <string_view>

#include "platform/language.h"
#include "platform/screen_description.h"
#include "platform/trace.h"
#include "sine_table.h"
#include "waveform_plot.h"

namespace {

std::string number(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A number in a sentence, as the language writes it.
std::string said_number(const char* format, double value) { return pc::in_prose(number(format, value)); }

// A said text of the selected language with its %s filled in.
std::string filled(const char* format, const std::string& a, const std::string& b = "",
                   const std::string& c = "", const std::string& d = "") {
    char text[400];
    std::snprintf(text, sizeof text, format, a.c_str(), b.c_str(), c.c_str(), d.c_str());
    return text;
}

// A said row of a table cut into its cells at its "; ".
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t at; (at = row.find("; ", from)) != std::string::npos; from = at + 2) out.push_back(row.substr(from, at - from));
    out.push_back(row.substr(from));
    return out;
}

// "4", "4 and 6", "2, 5 and 7": the last two joined as the language joins them.
std::string listed(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i + 1 < parts.size(); ++i) text += (i == 0 ? "" : ", ") + parts[i];
    // TRANSLATORS: the last two items of a list, "2, 5 and 7".
    return parts.size() < 2 ? text + (parts.empty() ? "" : parts[0])
                            : filled(pc::tr("describe", "%s and %s"), text, parts.back());
}

// "4", "4 and 6", "2, 5 and 7 to 10": runs of three or more as ranges.
std::string entry_list(const std::vector<int>& entries) {
    std::vector<std::string> parts;
    for (size_t i = 0; i < entries.size();) {
        size_t j = i;
        while (j + 1 < entries.size() && entries[j + 1] == entries[j] + 1) ++j;
        if (j - i >= 2) {
            // TRANSLATORS: a run of table entries, "2 to 5".
            parts.push_back(filled(pc::tr("describe", "%s to %s"), std::to_string(entries[i]),
                                   std::to_string(entries[j])));
        } else {
            for (size_t k = i; k <= j; ++k) parts.push_back(std::to_string(entries[k]));
        }
        i = j + 1;
    }
    return listed(parts);
}

}  // namespace

std::vector<std::string> table_words() {
    std::vector<std::string> words = {
        // TRANSLATORS: the heading that names tonweave's first screen.
        pc::heading_line("tonweave table", pc::tr("describe", "tonweave: the table of waves")),
        pc::utf8_of_cells(pc::tr("screen", "FREQUENCY SYNTHESIS PROGRAM")),
        // TRANSLATORS: the table's column heads as said, separated by "; ".
        pc::table_line(cells(pc::tr("describe", "entry; frequency (0-20K Hz); amplitude (0-10); phase (0-360 degrees)")))};
    // The note under the title, said before the table as it stands above it.
    if (std::string_view(pc::decimal_separator()) != ".")
        words.insert(words.begin() + 2,
                     pc::utf8_of_cells(pc::tr("screen", "Type numbers with a decimal point: 2.5, not 2,5")));
    std::vector<int> empty;
    for (int n = 1; n <= SINE_COUNT; ++n) {
        const SineEntry& entry = sine_table[n - 1];
        if (!is_shown(entry)) {
            empty.push_back(n);
            continue;
        }
        // TRANSLATORS: one row of the table: entry, frequency, amplitude, phase, separated by "; ".
        words.push_back(pc::row_line(cells(filled(pc::tr("describe", "%s; %s Hz; %s; %s degrees"), std::to_string(n),
                                                  number("%.2f", entry.frequency), number("%.2f", entry.amplitude),
                                                  std::to_string(entry.phase)))));
    }
    if (empty.size() == static_cast<size_t>(SINE_COUNT)) words.push_back(pc::tr("describe", "All ten entries are empty."));
    else if (empty.size() == 1) words.push_back(filled(pc::tr("describe", "Entry %s is empty."), entry_list(empty)));
    else if (!empty.empty()) words.push_back(filled(pc::tr("describe", "Entries %s are empty."), entry_list(empty)));
    return words;
}

std::vector<std::string> plot_words() {
    std::vector<std::string> frequencies;
    for (const SineEntry& entry : sine_table)
        if (is_plotted(entry)) frequencies.push_back(said_number("%g", entry.frequency));
    const std::string list = listed(frequencies);
    const PlotColours colours = plot_colours(graph_mode);
    const bool white = colours.component == colours.sum;
    // TRANSLATORS: the plot said in words: the waves' frequencies, then the
    // colour each is drawn in where the screen has colours.
    const char* waves_format =
        frequencies.size() == 1
            ? white ? pc::tr("describe", "One wave, %s Hz, drawn in white, and the sum in white over it")
                    : pc::tr("describe", "One wave, %s Hz, drawn in red, and the sum in white over it")
        : white ? pc::tr("describe", "%s waves, %s Hz, each drawn in white, and their sum in white")
                : pc::tr("describe", "%s waves, %s Hz, each drawn in red, and their sum in white");
    const std::string waves = frequencies.size() == 1 ? filled(waves_format, list)
                                                      : filled(waves_format, std::to_string(frequencies.size()), list);
    const double period_ms = 1000 / lowest_frequency;
    // TRANSLATORS: the heading that names tonweave's plot.
    return {pc::heading_line("tonweave plot", pc::tr("describe", "tonweave: the plot")),
            pc::picture_line(filled(pc::tr("describe", "%s, in a frame with a dotted centre line; the plot spans one period of "
                                          "the lowest frequency, %s Hz (%s ms)."),
                       waves, said_number("%g", lowest_frequency), said_number(period_ms >= 100 ? "%.0f" : "%.3g", period_ms))),
            pc::tr("describe", "Press Enter to return to the table.")};
}
