// speaker - the PC speaker's beep and a continuous sound, both through the
// presenter's sound device.  Headless runs never open a device: the sounds
// are only traced there.  Depends on: presenter, trace.
#pragma once

#include <cstdint>
#include <vector>

#include "presenter.h"

namespace pc {

// A blocking tone; traced as `beep HZ MS`.
void beep(int16_t hz, int16_t ms);

// Muted, play_sound() neither plays nor traces; the beep is not affected.
void set_sound_muted(bool muted);

// Plays `source` until stop_playing(); traced as `tone F1 F2 ...` with the
// frequencies it is made of.  True when a sound device plays it, so that the
// caller knows whether a fade-out is worth waiting for.
bool play_sound(const std::vector<double>& frequencies, SampleSource source);
void stop_playing();

}  // namespace pc
