#include "screen_description.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "language.h"
#include "run_status.h"

namespace pc {
namespace {

bool to_standard_output = false;
std::vector<std::string> screen;    // as it stands now
std::vector<std::string> events;    // since the last wait
std::vector<std::string> said;      // the screen as said at the last wait
size_t said_anew_from = SIZE_MAX;
std::string said_whole;

// A line of a kind other than a paragraph is kept as a record separator,
// its kind, and a unit separator before its words and before each part.
constexpr char KIND = '\x1e';
constexpr char PART = '\x1f';

std::string marked_line(const char* kind, const std::string& words, const std::vector<std::string>& parts) {
    std::string line = std::string(1, KIND) + kind + PART + words;
    for (const std::string& part : parts) line += PART + part;
    return line;
}

// The fields of a line: its kind, its words, its parts.
std::vector<std::string> fields(const std::string& line) {
    if (line.empty() || line[0] != KIND) return {"paragraph", line};
    std::vector<std::string> out(1);
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == PART) out.emplace_back();
        else out.back() += line[i];
    }
    return out;
}

std::string joined(const std::vector<std::string>& parts, const char* between) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) text += (i ? between : "") + parts[i];
    return text;
}

// The line in the browser's form: its fields between tabs.
std::string browser_line(const std::string& line) {
    std::vector<std::string> out = fields(line);
    for (std::string& field : out)
        for (char& c : field)
            if (c == '\t') c = ' ';
    return joined(out, "\t");
}

// A reader that went away (a closed pipe) stops the stream; the run goes on.
void write_line(const std::string& line) {
    if (!to_standard_output) return;
    if (std::fputs(line.c_str(), stdout) < 0 || std::fputc('\n', stdout) == EOF) {
        to_standard_output = false;
        report_lost_output(tr("message", "description"), tr("message", "standard output"), errno);
    }
}

}  // namespace

std::string heading_line(const std::string& name, const std::string& words) {
    return marked_line("heading", words, {name});
}

std::string picture_line(const std::string& description) {
    // TRANSLATORS: said before each picture's description; keep the colon and the blank.
    return marked_line("picture", tr("describe", "Picture: ") + description, {description});
}

std::string choice_line(int key, const std::string& text, bool marked) {
    const std::string name = "F" + std::to_string(key);
    // TRANSLATORS: one choice of a quiz as said in a line of its own: its key, its text, and whether the student has marked it.
    const char* said = marked ? tr("describe", "Choice %s: %s (marked)") : tr("describe", "Choice %s: %s (not marked)");
    // TRANSLATORS: the same choice as an item of the list of choices.
    const char* item = marked ? tr("describe", "%s: %s, marked") : tr("describe", "%s: %s, not marked");
    // TRANSLATORS: the name of the list of a quiz's choices.
    return marked_line("choice", fill(said, {name, text}),
                       {name, marked ? "marked" : "not marked", text, fill(item, {name, text}), tr("describe", "Choices")});
}

std::string table_line(const std::vector<std::string>& heads) {
    // TRANSLATORS: said before the heads of a table's columns.
    return marked_line("table", fill(tr("describe", "Table: %s"), {joined(heads, "; ")}), heads);
}

std::string row_line(const std::vector<std::string>& cells) {
    // TRANSLATORS: said before the cells of one row of a table.
    return marked_line("row", fill(tr("describe", "Row: %s"), {joined(cells, "; ")}), cells);
}

std::string line_kind(const std::string& line) { return fields(line)[0]; }

std::string said_words(const std::string& line) { return fields(line)[1]; }

std::vector<std::string> line_parts(const std::string& line) {
    const std::vector<std::string> all = fields(line);
    return {all.begin() + 2, all.end()};
}

int choice_key(const std::string& line) {
    const std::vector<std::string> all = fields(line);
    return all[0] == "choice" && all.size() > 2 && all[2].size() == 2 ? all[2][1] - '0' : 0;
}

void describe_to_standard_output(bool on) { to_standard_output = on; }

void describe_screen(std::vector<std::string> lines, size_t anew_from) {
    screen = std::move(lines);
    said_anew_from = std::min(said_anew_from, anew_from);
}

const std::vector<std::string>& described_screen() { return screen; }

void describe_event(const std::string& line) { events.push_back(line); }

void say_description() {
    if (screen.empty() && events.empty()) return;
    const bool new_screen = !screen.empty() && (said.empty() || said.front() != screen.front());
    if (new_screen) {
        if (!said.empty()) write_line("");
        for (const std::string& line : screen) write_line(said_words(line));
    } else {
        for (size_t i = 0; i < screen.size(); ++i)
            if (i >= said_anew_from || std::find(said.begin(), said.end(), screen[i]) == said.end())
                write_line(said_words(screen[i]));
    }
    for (const std::string& line : events) write_line(said_words(line));
    if (to_standard_output && std::fflush(stdout) != 0) {
        to_standard_output = false;
        report_lost_output(tr("message", "description"), tr("message", "standard output"), errno);
    }
    said_whole.clear();
    for (const std::string& line : screen) said_whole += browser_line(line) + "\n";
    for (const std::string& line : events) said_whole += browser_line(line) + "\n";
    said = screen;
    said_anew_from = SIZE_MAX;
    events.clear();
}

const std::string& screen_description() { return said_whole; }

void reset_screen_description() {
    to_standard_output = false;
    screen.clear();
    events.clear();
    said.clear();
    said_anew_from = SIZE_MAX;
    said_whole.clear();
}

}  // namespace pc
