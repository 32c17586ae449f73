// A recording of the primitive and symbol calls a picture makes, for tests.
// Only the outermost call is recorded: a symbol's own strokes are not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DrawCall {
    std::string routine;          // "draw_line", "draw_resistor_v", ...
    std::vector<int16_t> args;    // as passed, text excluded
    std::string text;             // draw_label's text, draw_voltmeter's reading as shown
    std::string message;          // draw_label's message context in a picture ("label pic_z_note")
    bool operator==(const DrawCall& other) const = default;
};

// Start recording into `sink`; nullptr stops.  While recording, calls are
// still drawn.
void record_draw_calls(std::vector<DrawCall>* sink);
