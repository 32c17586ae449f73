// The prompts' number conversions on any text: they never crash, refuse
// everything but decimal numbers, and agree with each other.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "number_input.h"

namespace {

bool only_number_characters(const std::string& text) {
    static const char allowed[] = " +-.0123456789eE";
    for (char c : text)
        if (!std::memchr(allowed, c, sizeof allowed - 1)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    double real = -1;
    const bool is_real = convert_real(text, real);
    if (!is_real && real != 0) std::abort();
    if (is_real && (!std::isfinite(real) || !only_number_characters(text))) std::abort();

    int16_t whole = -1;
    const bool is_whole = convert_int16(text, whole);
    if (!is_whole && whole != 0) std::abort();
    if (is_whole) {
        // Every 16-bit integer is a real of the same value, and reads back.
        if (!is_real || real != whole) std::abort();
        int16_t again = 0;
        if (!convert_int16(std::to_string(whole), again) || again != whole) std::abort();
    }
    return 0;
}
