// number_input - the numbers typed at tonweave's prompts.
//
// A real is accepted only as a decimal number: an optional sign, digits with
// an optional point (at least one digit), an optional exponent.  Words like
// "nan" or "inf", hexadecimal forms and values too large to hold are refused,
// since a value that is no number would pass every range test.  An integer
// must fit 16 bits.  Leading blanks are skipped; anything after the number,
// a blank too, makes the conversion fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Pure conversions: true on success; the value is 0 on failure.
bool convert_real(const std::string& text, double& value);
bool convert_int16(const std::string& text, int16_t& value);

// Read one keyboard line (its first 64 characters) and convert it; the value
// is stored either way, so a prompt's target holds the last attempt.
void read_real_line(double& value, bool& success);
void read_int_line(int16_t& value, bool& success);

// The longest line the prompts take.
constexpr size_t LINE_LIMIT = 64;
