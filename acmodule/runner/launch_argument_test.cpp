/*
 * Runs the launch argument parser over a table of accepted and refused arguments, then turns
 * accepted ones into cell addresses. Both functions work on their parameters alone, so the cases
 * share no state and can stand in any order.
 */
#include "runner/launch_argument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LaunchArgument, FieldsAreCutAtFixedPlaces) {
    struct Case {
        const char* argument;
        LaunchVerdict verdict;
        uint16_t offset;
        uint16_t segment;
    };
    // A sign takes up one of the field's places: in AC3-0001+7 the offset field is -0001, which
    // wraps to 65535, and the segment field is +7. An offset of 99999 wraps to 99999 - 65536 =
    // 34463.
    const Case cases[] = {
        {"AC300042913", LaunchVerdict::accepted, 42, 913},
        {"AC30004291300", LaunchVerdict::accepted, 42, 25764},   // 91300 wraps at 16 bits
        {"AC30000065535", LaunchVerdict::accepted, 0, 65535},
        {"AC36553565535", LaunchVerdict::accepted, 65535, 65535},
        {"AC300042", LaunchVerdict::accepted, 42, 0},           // no segment digits
        {"AC3   42 913", LaunchVerdict::accepted, 42, 913},     // leading blanks
        {"AC30004x9x13", LaunchVerdict::accepted, 4, 9},        // conversion stops at a non-digit
        {"AC3abcde", LaunchVerdict::accepted, 0, 0},
        {"AC3-0001+7", LaunchVerdict::accepted, 65535, 7},
        {"AC399999", LaunchVerdict::accepted, 34463, 0},
        {"AC30004", LaunchVerdict::denied, 0, 0},               // seven characters
        {"", LaunchVerdict::denied, 0, 0},
        {"AC300042913000", LaunchVerdict::denied, 0, 0},        // six segment characters
        {"AC200042913", LaunchVerdict::denied, 0, 0},
        {"ac300042913", LaunchVerdict::denied, 0, 0},
        {" AC30004291", LaunchVerdict::denied, 0, 0},
    };
    for (const Case& c : cases) {
        LaunchArgument launch = check_launch_argument(c.argument, "AC3");
        EXPECT_EQ(launch.verdict, c.verdict) << '"' << c.argument << '"';
        // The zeros in the denied rows only fill the columns; they are not compared.
        if (c.verdict != LaunchVerdict::accepted) continue;
        EXPECT_EQ(launch.offset, c.offset) << c.argument;
        EXPECT_EQ(launch.segment, c.segment) << c.argument;
    }
    EXPECT_EQ(check_launch_argument(nullptr, "AC3").verdict, LaunchVerdict::missing);
    // The tag comes from the caller, so another one is accepted just as well.
    EXPECT_EQ(check_launch_argument("XYZ00042913", "XYZ").verdict, LaunchVerdict::accepted);
}

TEST(LaunchArgument, SegmentAndOffsetNameARealModeAddress) {
    EXPECT_EQ(cell_address(check_launch_argument("AC300042913", "AC3")), 913u * 16u + 42u);
    // 65535 x 16 + 65535 = 1114095, which needs 21 bits: the sum is not cut to 20.
    EXPECT_EQ(cell_address(check_launch_argument("AC36553565535", "AC3")), 0x10FFEFu);
    EXPECT_EQ(cell_address(check_launch_argument("AC300000", "AC3")), 0u);
}

}  // namespace
