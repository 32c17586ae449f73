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

// A reader that went away (a closed pipe) stops the stream; the run goes on.
void write_line(const std::string& line) {
    if (!to_standard_output) return;
    if (std::fputs(line.c_str(), stdout) < 0 || std::fputc('\n', stdout) == EOF) {
        to_standard_output = false;
        report_lost_output(tr("message", "description"), tr("message", "standard output"), errno);
    }
}

}  // namespace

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
        for (const std::string& line : screen) write_line(line);
    } else {
        for (size_t i = 0; i < screen.size(); ++i)
            if (i >= said_anew_from || std::find(said.begin(), said.end(), screen[i]) == said.end())
                write_line(screen[i]);
    }
    for (const std::string& line : events) write_line(line);
    if (to_standard_output && std::fflush(stdout) != 0) {
        to_standard_output = false;
        report_lost_output(tr("message", "description"), tr("message", "standard output"), errno);
    }
    said_whole.clear();
    for (const std::string& line : screen) said_whole += line + "\n";
    for (const std::string& line : events) said_whole += line + "\n";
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
