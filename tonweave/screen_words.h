// screen_words - tonweave's two screens said in words (the line forms of
// platform/screen_description.h): the table of waves, under which the entry
// screen adds its prompts as they are asked, and the plot.
#pragma once

#include <string>
#include <vector>

// The table as draw_table shows it: the heading, the title, the table's
// heads and a row for each wave, and which entries are empty.
std::vector<std::string> table_words();
// The plot of the waves the table holds.
std::vector<std::string> plot_words();
