/*
 * Runs tables of typed texts through convert_real and convert_int16, comparing both the result and
 * the stored value. A failing case prints its text in quotes, which makes blanks visible.
 */
#include "number_input.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The refused texts include forms strtod would take by itself, such as "nan", "0x10" and a leading
// tab; only spaces are skipped as blanks.
TEST(NumberInput, RealsAreDecimalNumbersOnly) {
    struct Case {
        const char* text;
        bool converted;
        double value;
    };
    const Case cases[] = {
        {"440", true, 440},
        {"  440", true, 440},
        {"0.999", true, 0.999},
        {"20000.01", true, 20000.01},
        {"-1", true, -1},
        {"+2.5", true, 2.5},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"1e3", true, 1000},
        {"2.5E-1", true, 0.25},
        {"1e+2", true, 100},
        {"1e-400", true, 0},   // too small to hold: it is zero
        {"-0", true, 0},
        {"-0.000", true, 0},
        {"-1e-400", true, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"440 ", false, 0},
        {"4 40", false, 0},
        {"440Hz", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"+.", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"e5", false, 0},
        {"--1", false, 0},
        {"1..2", false, 0},
        {"nan", false, 0},
        {"NAN", false, 0},
        {"-nan", false, 0},
        {"inf", false, 0},
        {"-Infinity", false, 0},
        {"0x10", false, 0},
        {"0x1p3", false, 0},
        {"1e999", false, 0},
        {"1,5", false, 0},
        {"\t5", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -7, so a conversion that fails without storing 0 is noticed.
        double value = -7;
        EXPECT_EQ(convert_real(c.text, value), c.converted) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        // -0.0 compares equal to 0, so only the sign bit shows that "-0" and "-1e-400" come out as
        // plain zero.
        EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << '"' << c.text << '"';
    }
}

TEST(NumberInput, IntegersMustFitSixteenBits) {
    struct Case {
        const char* text;
        bool converted;
        int16_t value;
    };
    // 65543 is 65536 + 7 and would turn into 7 if it were merely cut to 16 bits. 99999999999 does
    // not fit 32 bits either, so it must be refused while its digits are still being read. "0360"
    // is decimal 360, not octal.
    const Case cases[] = {
        {"7", true, 7},          {" 7", true, 7},          {"+7", true, 7},
        {"-1", true, -1},        {"0360", true, 360},      {"32767", true, 32767},
        {"-32768", true, -32768}, {"32768", false, 0},      {"-32769", false, 0},
        {"65543", false, 0},     {"99999999999", false, 0}, {"7 ", false, 0},
        {"", false, 0},          {"-", false, 0},           {"45.5", false, 0},
        {"1e2", false, 0},       {"0x10", false, 0},        {"seven", false, 0},
    };
    for (const Case& c : cases) {
        // As with the reals, -7 is a value no case expects.
        int16_t value = -7;
        EXPECT_EQ(convert_int16(c.text, value), c.converted) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

}  // namespace
