// wave_table - the sine table as text, to keep and to share: a wave-table
// file, and the short form a link carries (440:5:0,1320:2:90).
//
// A wave-table file is plain text, one wave a line:
//
//     tonweave-waves 1
//     # 440 Hz and its third harmonic at 90 degrees
//     440    5   0
//     1320   2   90
//
// The header names the format and its version and comes before any wave.
// A wave line holds frequency, amplitude and phase, separated by blanks or
// tabs.  '#' starts a comment that runs to the end of its line; blank lines
// are skipped.  The n-th wave line fills entry n, so "0 0 0" keeps an entry
// empty and the ones after it keep their numbers.  Each value must pass the
// entry screen's own checks, and a frequency that would delete the entry
// there clears its amplitude and phase here too.
#pragma once

#include <string>

#include "sine_table.h"

using SineTable = SineEntry[SINE_COUNT];

// The header's first word and the one version this program reads and writes.
constexpr const char* WAVE_TABLE_FORMAT = "tonweave-waves";
constexpr int WAVE_TABLE_VERSION = 1;

// Checks one wave's three values as the prompts do.  Returns "" and sets
// `entry`, or says what is wrong and leaves `entry` alone.
std::string parse_wave(const std::string& frequency, const std::string& amplitude, const std::string& phase,
                       SineEntry& entry);

// A whole file's text.  On a fault `error` is "line N: ..." and `table` is
// left as it was.
bool parse_wave_table(const std::string& text, SineTable& table, std::string& error);
// The file for a table: the header, a heading comment, and one line per
// entry up to the last one that is not empty.  Values are written in the
// fewest digits that read back exactly.
std::string format_wave_table(const SineTable& table);

// The link form: waves separated by commas, each frequency:amplitude:phase.
// On a fault `error` is "wave N: ..." and `table` is left as it was.
bool parse_wave_link(const std::string& text, SineTable& table, std::string& error);
// "" for an empty table.
std::string format_wave_link(const SineTable& table);

// Reads a file; errors name the file (and the line).
bool load_wave_table(const std::string& path, SineTable& table, std::string& error);
// Writes the file whole or not at all (see replace_file).
bool save_wave_table(const std::string& path, const SineTable& table, std::string& error);
