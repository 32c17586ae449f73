#include "run_status.h"

#include <cstdio>
#include <cstring>

#include "error_words.h"
#include "language.h"

namespace pc {
namespace {
bool output_lost = false;
}

void report_lost_output(const char* what, const std::string& path, int error) {
    // On a line of its own, whatever the program printed last.
    std::fflush(stdout);
    // TRANSLATORS: the output ("trace", "snapshot", "description"), where it went, and why it failed.
    std::fprintf(stderr, "%s\n", fill(tr("message", "%s not written: %s: %s"), {what, path, error_words(error)}).c_str());
    std::fflush(stderr);
    output_lost = true;
}

void report_lost_display() {
    std::fflush(stdout);
    // TRANSLATORS: the desktop's X server ended under the program; the student's place and files are kept.
    std::fputs(tr("message", "the window's display has gone away (its X server ended): ending as when the window is closed"),
               stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    output_lost = true;
}

void fail_run() { output_lost = true; }

int run_status() { return output_lost ? 1 : 0; }

}  // namespace pc
