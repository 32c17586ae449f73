// sum_sound - the plotted sum as a sound, heard while the plot is shown.
//
// The entries the plot draws sound at their real frequencies, amplitudes and
// phases: the same function as the sum curve, continued in time.  The phase
// shifts time by phase / 360 of one period of the lowest frequency, as the
// plot does.  The sum is divided by the larger of 1 and the amplitudes' total
// over 10, so it never clips, and it fades in and out so it never clicks.
#pragma once

#include <cstdint>

#include "sine_table.h"

struct SoundVoice {
    double frequency = 0;   // Hz
    double amplitude = 0;   // the curve's scale: 1 for amplitude 10
    double shift = 0;       // seconds added to the time
};

struct SumSound {
    SoundVoice voices[SINE_COUNT];
    int16_t count = 0;
    double gain = 1;
};

constexpr int32_t FADE_MS = 20;

// The plotted entries of the table; lowest_frequency must be current.
SumSound make_sum_sound();

// Samples `first` to `first + count - 1` (sample 0 is the start of the
// sound) at `rate` per second.  It fades in over its first FADE_MS; with
// `stop_at` of 0 or more it fades out from that sample on and is silent
// after.  Every sample lies in -1..1.
void render_sum_sound(const SumSound& sound, int64_t first, int32_t count, int32_t rate, int64_t stop_at,
                      float* samples);

// Starts and ends the sound of the current table (see pc::play_sound).
void start_sum_sound();
void stop_sum_sound();
