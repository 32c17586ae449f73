// Feeds arbitrary bytes to the driver-file decoder.  Whatever it accepts
// must describe modes that can exist and, the format having one way to
// write each file, encode back to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/graphics_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    std::vector<pc::DriverMode> modes;
    if (!pc::decode_driver_file(bytes, modes)) {
        if (!modes.empty()) __builtin_trap();
        return 0;
    }
    if (modes.empty() || modes.size() > 16) __builtin_trap();
    for (const pc::DriverMode& mode : modes) {
        if (mode.colours != 2 && mode.colours != 16) __builtin_trap();
        if (mode.width < 1 || mode.width > 2048 || mode.height < 1 || mode.height > 2048) __builtin_trap();
    }
    if (pc::encode_driver_file(modes) != bytes) __builtin_trap();
    return 0;
}
