// screen_description - the screen said in words, for a student who cannot
// see it: a terminal screen reader or braille display natively (--describe),
// the page's screen-reader view in the browser.
//
// A program keeps the description of its screen up to date with
// describe_screen whenever what it shows changes, and adds with
// describe_event what a beep or a refusal meant.  At every wait for a key
// (read_key, where snapshots are taken) the description is said:
//
// - The description is plain lines of UTF-8 text, none empty.  Its first
//   line is the heading that names the screen: "Page 140" for every page of
//   acmodule, quizzes and sweeps included; "tonweave: the table of waves"
//   and "tonweave: the plot" for tonweave's two screens.
// - A line "Picture: ..." (in English) is the description of one picture (one line a
//   picture, in drawing order).
// - A line "Choice F2: TEXT (marked)" or "Choice F2: TEXT (not marked)" is
//   one choice of a quiz, with its key.
// - A line "Table: A; B; C" gives the heads of a table's columns, and each
//   following line "Row: a; b; c" one row, its cells in the same order.
// - Every other line is a paragraph: a page's lines joined as the text reads,
//   a sweep's readings, a prompt, a refusal.
// - The lines are said in the language the screen shows (pc::tr); the
//   heading and the "Choice", "Table" and "Row" forms, which the browser
//   reads, are the same in every language.
// - Events said since the last wait follow the screen's lines.
//
// With --describe, standard output gets, at each wait: when the heading is
// new, an empty line and the whole description; on the same screen only the
// lines that are new or changed since the last wait (and those a program
// asks to be said anew); and the events.  So a
// sweep step says its one line of readings, a marked choice its own line.
//
// In the browser the page asks, at every wait for a key, for the whole
// description as it was said there (web_screen_description in
// web_presenter_web.cpp): the screen's lines and that wait's events, each
// line ended by a line feed.  It needs no option.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// --describe: say the screen on standard output from now on.
void describe_to_standard_output(bool on);
// The screen as it stands now, heading first.  The lines from `anew_from`
// on are said at the next wait even where they have not changed: a prompt
// asked again.
void describe_screen(std::vector<std::string> lines, size_t anew_from = SIZE_MAX);
// The screen's lines as last described, for a program that adds to them.
const std::vector<std::string>& described_screen();
// A line said once, at the next wait, after the screen's lines.
void describe_event(const std::string& line);
// Said at every wait for a key: writes what changed, and makes the whole
// description the one screen_description gives.
void say_description();
// The description said at the last wait, screen lines then events, each
// ended by a line feed; "" before the first.
const std::string& screen_description();
// Forgets everything said (for tests).
void reset_screen_description();

}  // namespace pc
