#include "trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "code_page_437.h"
#include "file_write.h"
#include "language.h"
#include "run_status.h"

namespace pc {
namespace {
int trace_fd = -1;
std::string trace_path;

// The first failed write ends the trace: a trace with a hole in it would
// mislead more than one that stops.  What the failed line left of itself
// is cut off where a file allows it, so the trace ends with a whole line.
void lose_trace(int error, off_t whole) {
    if (whole >= 0) (void)!ftruncate(trace_fd, whole);
    close(trace_fd);
    trace_fd = -1;
    report_lost_output(tr("message", "trace"), trace_path, error);
}
}  // namespace

bool open_trace(const std::string& path) {
    close_trace();
    // A pipe waits here for its reader; a quit signal ends the wait.
    trace_fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    trace_path = path;
    return trace_fd >= 0;
}

void close_trace() {
    if (trace_fd < 0) return;
    if (close(trace_fd) != 0) report_lost_output(tr("message", "trace"), trace_path, errno);
    trace_fd = -1;
}

bool tracing() { return trace_fd >= 0; }

// Written line by line: a run that ends by a signal or std::exit keeps its trace.
void trace(const std::string& line) {
    if (trace_fd < 0) return;
    const off_t whole = lseek(trace_fd, 0, SEEK_CUR);
    const std::string text = line + "\n";
    if (!write_all(trace_fd, text.data(), text.size())) lose_trace(errno, whole);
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
