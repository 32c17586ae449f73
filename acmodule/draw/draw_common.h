// Shared by the drawing files: the two-colour rule, the symbol arithmetic and
// the recording of outermost calls.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "display/display_mode.h"

// The two-colour modes show only black and one lit colour, so the library
// draws in a fixed one there: BLACK for strokes, labels and fills, LIT for
// panels.
inline int16_t mode_colour(int16_t colour, int16_t two_colour) {
    return two_colour_mode() ? two_colour : colour;
}

// The scale of a size in percent, held in single precision.
inline float scale_of(int16_t size) { return static_cast<float>(size / 100.0); }

// Rounded sum: anchor plus offset formed in floating point, then truncated.
inline int16_t offset_sum(int16_t anchor, int offset, float scale) {
    return static_cast<int16_t>(static_cast<int32_t>(anchor + offset * scale));
}

// Truncated product, to be added to an anchor afterwards.
inline int16_t scaled(int offset, float scale) {
    return static_cast<int16_t>(static_cast<int32_t>(offset * scale));
}

// Appends the call it guards to the recording when no other drawing call is
// under way, so the strokes of a symbol or the voltmeter stay out of it.
class RecordedCall {
public:
    RecordedCall(const char* routine, std::initializer_list<int16_t> args, const char* text = "",
                 const char* message = "");
    ~RecordedCall();
    RecordedCall(const RecordedCall&) = delete;
    RecordedCall& operator=(const RecordedCall&) = delete;
};
