#include "runner/launch_argument.h"

#include <cstring>

namespace {

constexpr size_t TAG_LENGTH = 3;
constexpr size_t OFFSET_LENGTH = 5;
constexpr size_t MAX_SEGMENT_LENGTH = 5;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Like the standard string-to-integer conversion (blanks, a sign, digits up
// to the first other character, 0 without digits), wrapped to 16 bits as
// the shell's 16-bit integers wrapped.
uint16_t field_value(const char* text, size_t length) {
    size_t i = 0;
    while (i < length && is_blank(text[i])) ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    uint16_t value = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
        value = static_cast<uint16_t>(value * 10u + static_cast<unsigned>(text[i] - '0'));
    return negative ? static_cast<uint16_t>(0u - value) : value;
}

}  // namespace

// The fields are cut at fixed places, so an argument of fewer than eight
// characters or more than five segment digits cannot name a cell: it is
// refused like a wrong tag.
LaunchArgument check_launch_argument(const char* argument, const char* tag) {
    LaunchArgument launch;
    if (!argument) return launch;
    launch.verdict = LaunchVerdict::denied;
    const size_t length = std::strlen(argument);
    if (length < TAG_LENGTH + OFFSET_LENGTH || length > TAG_LENGTH + OFFSET_LENGTH + MAX_SEGMENT_LENGTH)
        return launch;
    if (std::strncmp(argument, tag, TAG_LENGTH) != 0) return launch;
    launch.offset = field_value(argument + TAG_LENGTH, OFFSET_LENGTH);
    launch.segment = field_value(argument + TAG_LENGTH + OFFSET_LENGTH, length - TAG_LENGTH - OFFSET_LENGTH);
    launch.verdict = LaunchVerdict::accepted;
    return launch;
}

uint32_t cell_address(const LaunchArgument& launch) {
    return static_cast<uint32_t>(launch.segment) * 16u + launch.offset;
}
