#include "trace.h"

#include <cerrno>
#include <cstdio>

#include "code_page_437.h"
#include "run_status.h"

namespace pc {
namespace {
std::FILE* trace_file = nullptr;
std::string trace_path;

// The first failed write ends the trace: a trace with a hole in it would
// mislead more than one that stops.
void lose_trace(int error) {
    std::fclose(trace_file);
    trace_file = nullptr;
    report_lost_output("trace", trace_path, error);
}
}  // namespace

bool open_trace(const std::string& path) {
    close_trace();
    trace_file = std::fopen(path.c_str(), "w");
    trace_path = path;
    return trace_file != nullptr;
}

void close_trace() {
    if (!trace_file) return;
    if (std::fclose(trace_file) != 0) {
        trace_file = nullptr;
        report_lost_output("trace", trace_path, errno);
    }
    trace_file = nullptr;
}

bool tracing() { return trace_file != nullptr; }

// Flushed line by line: a run that ends by a signal or std::exit keeps its trace.
void trace(const std::string& line) {
    if (!trace_file) return;
    if (std::fputs(line.c_str(), trace_file) < 0 || std::fputc('\n', trace_file) == EOF ||
        std::fflush(trace_file) != 0)
        lose_trace(errno);
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string utf8_of_latin1(const std::string& text) {
    std::string out;
    for (unsigned char c : text) append_utf8(out, c);
    return out;
}

std::string utf8_of_cells(const std::string& text) {
    std::string out;
    for (unsigned char c : text) append_utf8(out, c < 0x80 ? c : CODE_PAGE_437_HIGH[c - 0x80]);
    return out;
}

}  // namespace pc
