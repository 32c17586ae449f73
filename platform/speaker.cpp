/*
 * Hands beeps and continuous sounds to the presenter and traces them. The shared `playing` flag is
 * set only once a sound has started, so stop_playing() does nothing otherwise.
 */
#include "speaker.h"

#include <cstdio>
#include <string>
#include <utility>

#include "trace.h"

namespace pc {
namespace {

bool muted = false;
bool playing = false;

}  // namespace

void beep(int16_t hz, int16_t ms) {
    if (tracing()) trace("beep " + std::to_string(hz) + " " + std::to_string(ms));
    presenter().tone(hz, ms);
}

// Takes effect at the next play_sound(); a sound already running goes on until stop_playing().
void set_sound_muted(bool on) { muted = on; }

bool play_sound(const std::vector<double>& frequencies, SampleSource source) {
    if (muted) return false;
    if (tracing()) {
        std::string line = "tone";
        for (double frequency : frequencies) {
            char text[32];
            // Whole frequencies show no decimals: 440.0 and 660.5 give `tone 440 660.5`.
            std::snprintf(text, sizeof text, " %.10g", frequency);
            line += text;
        }
        trace(line);
    }
    // Without a live presenter there is no sound device to open.
    if (!presenter().interactive()) return false;
    presenter().start_sound(std::move(source));
    playing = true;
    return true;
}

void stop_playing() {
    if (!playing) return;
    presenter().stop_sound();
    playing = false;
}

}  // namespace pc
