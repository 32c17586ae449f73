#include "run_status.h"

#include <cstdio>
#include <cstring>

namespace pc {
namespace {
bool output_lost = false;
}

void report_lost_output(const char* what, const std::string& path, int error) {
    // On a line of its own, whatever the program printed last.
    std::fflush(stdout);
    std::fprintf(stderr, "%s not written: %s: %s\n", what, path.c_str(), std::strerror(error));
    std::fflush(stderr);
    output_lost = true;
}

int run_status() { return output_lost ? 1 : 0; }

}  // namespace pc
