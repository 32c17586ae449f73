// screen_description - the screen said in words, for a student who cannot
// see it: a terminal screen reader or braille display natively (--describe),
// the page's screen-reader view in the browser.
//
// A program keeps the description of its screen up to date with
// describe_screen whenever what it shows changes, and adds with
// describe_event what a beep or a refusal meant.  At every wait for a key
// (read_key, where snapshots are taken) the description is said:
//
// - The description is lines of UTF-8 text, none empty, each said in the
//   language the screen shows (pc::tr).  Its first line is the heading that
//   names the screen (heading_line): "Page 140" for every page of acmodule,
//   quizzes and sweeps included; "tonweave: the table of waves" and
//   "tonweave: the plot" for tonweave's two screens.
// - picture_line says one picture ("Picture: ...", one line a picture, in
//   drawing order); choice_line one choice of a quiz with its key and
//   whether it is marked ("Choice F2: TEXT (marked)"); table_line the heads
//   of a table's columns ("Table: A; B; C") and each following row_line one
//   row ("Row: a; b; c"), its cells in the same order.
// - Every other line is a paragraph, given as its words: a page's lines
//   joined as the text reads, a sweep's readings, a prompt, a refusal.
// - Besides its words, a line made by one of those carries its kind and
//   its parts: the heading's name ("page 140"); the choice's key, its mark,
//   its text, its words as a list item and the list's name; the heads or
//   cells.  The kind, the heading's name and the choice's key and mark are
//   the same in every language: the browser builds its view from them.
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
// ended by a line feed, and each as its kind, a tab, its words and, where
// it has them, a tab before each of its parts:
//   heading TAB Seite 140 TAB page 140
//   paragraph TAB WORDS
//   picture TAB Bild: WORDS TAB WORDS (the description alone)
//   choice TAB WORDS TAB F2 TAB marked|not marked TAB TEXT TAB ITEM TAB LIST
//     (ITEM "F2: 0.31 ohms, marked" as a list of choices says it, LIST the
//     list's name, "Choices")
//   table TAB WORDS TAB HEAD TAB HEAD...   row TAB WORDS TAB CELL TAB CELL...
// A tab in the words or parts is given as a blank.  It needs no option.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// The lines of the kinds besides a paragraph, in the selected language.
// `name` is the heading's, the same in every language: "page 140".
std::string heading_line(const std::string& name, const std::string& words);
std::string picture_line(const std::string& description);
// `key` 1 to 5 (F1 to F5).
std::string choice_line(int key, const std::string& text, bool marked);
std::string table_line(const std::vector<std::string>& heads);
std::string row_line(const std::vector<std::string>& cells);
// A line's kind ("heading", "paragraph", "picture", "choice", "table",
// "row"), its words as said, and its parts (none for a paragraph).
std::string line_kind(const std::string& line);
std::string said_words(const std::string& line);
std::vector<std::string> line_parts(const std::string& line);
// The key (1 to 5) of a choice's line, 0 for another line.
int choice_key(const std::string& line);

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
// ended by a line feed, in the browser's form; "" before the first.
const std::string& screen_description();
// Forgets everything said (for tests).
void reset_screen_description();

}  // namespace pc
