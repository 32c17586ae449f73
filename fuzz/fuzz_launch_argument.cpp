// The launch argument checker on any bytes: it never reads past the
// argument, accepts only what fits the fixed fields, and names an address
// inside real-mode memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runner/launch_argument.h"

namespace {

bool all_digits(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An argument is a C string, as the command line hands it over.
    const std::string argument(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
    const LaunchArgument launch = check_launch_argument(argument.c_str(), "AC3");
    if (launch.verdict == LaunchVerdict::missing) std::abort();
    if (launch.verdict == LaunchVerdict::accepted) {
        if (argument.size() < 8 || argument.size() > 13 || argument.compare(0, 3, "AC3") != 0) std::abort();
        if (cell_address(launch) > 0xFFFFu * 16u + 0xFFFFu) std::abort();
        // Fields of digits alone read as the standard conversion reads them, wrapped to 16 bits.
        const std::string offset = argument.substr(3, 5), segment = argument.substr(8);
        if (all_digits(offset) && std::strtoul(offset.c_str(), nullptr, 10) % 65536u != launch.offset) std::abort();
        if (all_digits(segment) && std::strtoul(segment.c_str(), nullptr, 10) % 65536u != launch.segment) std::abort();
    } else if (argument.size() >= 8 && argument.size() <= 13 && argument.compare(0, 3, "AC3") == 0) {
        std::abort();
    }
    return 0;
}
