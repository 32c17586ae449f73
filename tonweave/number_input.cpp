/*
 * Turns typed text into numbers by walking an index over it: blanks, sign, digits and, for reals,
 * a point and an exponent. The conversion succeeds only if the index ends exactly at the end of
 * the text. The line readers fetch a line from the text screen and pass it to these conversions.
 */
#include "number_input.h"

#include <cmath>
#include <cstdlib>

#include "platform/textscreen.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

size_t skip_blanks(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

// Moves `at` past a run of digits; returns how many there were.
size_t skip_digits(const std::string& text, size_t& at) {
    size_t start = at;
    while (at < text.size() && is_digit(text[at])) ++at;
    return at - start;
}

void skip_sign(const std::string& text, size_t& at) {
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
}

}  // namespace

bool convert_real(const std::string& text, double& value) {
    value = 0;
    const size_t start = skip_blanks(text);
    size_t at = start;
    skip_sign(text, at);
    size_t digits = skip_digits(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += skip_digits(text, at);
    }
    // Digits on both sides of the point are counted together, so ".5" and "5." pass while "." and
    // "+." do not.
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        skip_sign(text, at);
        if (skip_digits(text, at) == 0) return false;
    }
    if (at != text.size()) return false;
    // The form is already checked, so strtod only works out the value. "1e999" becomes infinity
    // and is refused below; "1e-400" becomes zero and is accepted.
    double converted = std::strtod(text.c_str() + start, nullptr);
    if (!std::isfinite(converted)) return false;
    // "-0" is zero: written back it must not show a sign.
    value = converted == 0 ? 0 : converted;
    return true;
}

bool convert_int16(const std::string& text, int16_t& value) {
    value = 0;
    size_t at = skip_blanks(text);
    const bool negative = at < text.size() && text[at] == '-';
    skip_sign(text, at);
    int32_t magnitude = 0;
    size_t digits = 0;
    for (; at < text.size() && is_digit(text[at]); ++at, ++digits) {
        magnitude = magnitude * 10 + (text[at] - '0');
        // Stopping here keeps the next multiplication far inside 32 bits. 32768 itself must pass,
        // because "-32768" is valid; without the minus it is refused after the loop.
        if (magnitude > 32768) return false;
    }
    if (digits == 0 || at != text.size()) return false;
    const int32_t signed_value = negative ? -magnitude : magnitude;
    if (signed_value > 32767) return false;
    value = static_cast<int16_t>(signed_value);
    return true;
}

// A refused line leaves 0 in the value, which may be within a prompt's range, so callers must look
// at success first.
void read_real_line(double& value, bool& success) {
    success = convert_real(pc::read_line(LINE_LIMIT), value);
}

void read_int_line(int16_t& value, bool& success) {
    success = convert_int16(pc::read_line(LINE_LIMIT), value);
}
