// The launch argument from the course shell: a three-character tag, five
// characters of cell offset and at most five of cell segment.
#pragma once

#include <cstdint>

enum class LaunchVerdict : uint8_t {
    accepted,
    missing,   // no argument at all: "permission denied..."
    denied,    // wrong tag, or fields that do not fit: "permission denied"
};

struct LaunchArgument {
    LaunchVerdict verdict = LaunchVerdict::missing;
    uint16_t offset = 0;
    uint16_t segment = 0;
};

// argument may be null (none given); tag is the agreed three characters.
LaunchArgument check_launch_argument(const char* argument, const char* tag);
// The real-mode address the two fields name: segment x 16 + offset.
uint32_t cell_address(const LaunchArgument& launch);
