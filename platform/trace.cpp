#include "trace.h"

#include <cstdio>

namespace pc {
namespace {
std::FILE* trace_file = nullptr;
}

bool open_trace(const std::string& path) {
    close_trace();
    trace_file = std::fopen(path.c_str(), "w");
    return trace_file != nullptr;
}

void close_trace() {
    if (trace_file) std::fclose(trace_file);
    trace_file = nullptr;
}

bool tracing() { return trace_file != nullptr; }

// Flushed line by line: a run that ends by a signal or std::exit keeps its trace.
void trace(const std::string& line) {
    if (!trace_file) return;
    std::fputs(line.c_str(), trace_file);
    std::fputc('\n', trace_file);
    std::fflush(trace_file);
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace pc
