/*
 * Turns the plotted entries into voices and renders them as samples while a plot is shown.
 * make_sum_sound copies what it needs from the table, so later edits do not reach a sound already
 * playing. render_sum_sound works from its arguments alone, so a stretch can be rendered from any
 * position. start_sum_sound gives the device a callback that keeps its own position, and
 * stop_sum_sound signals it through an atomic flag.
 */
#include "sum_sound.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include "platform/speaker.h"

namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;
constexpr double FULL_AMPLITUDE = 10;
// Time for the device to play the fade-out before it is stopped: the fade
// and a few buffers.
constexpr int32_t DRAIN_MS = FADE_MS + 60;

// Shared with the sound device's thread, which alone moves `position`.
struct Playing {
    SumSound sound;
    std::atomic<bool> stopping{false};
    int64_t position = 0;
    int64_t stop_at = -1;
};

std::shared_ptr<Playing> playing;
bool audible = false;

// The two fades multiply, so a stop during the fade-in goes down from the level reached. With a
// fade of 160 and stop_at 803, index 883 is 80 samples on and gets 0.5.
double envelope(int64_t index, int64_t fade, int64_t stop_at) {
    double level = index < fade ? static_cast<double>(index) / fade : 1.0;
    if (stop_at >= 0 && index >= stop_at) {
        int64_t since = index - stop_at;
        level *= since >= fade ? 0.0 : 1.0 - static_cast<double>(since) / fade;
    }
    return level;
}

}  // namespace

SumSound make_sum_sound() {
    SumSound sound;
    double total = 0;
    for (const SineEntry& entry : sine_table) {
        if (!is_plotted(entry)) continue;
        SoundVoice& voice = sound.voices[sound.count++];
        voice.frequency = entry.frequency;
        voice.amplitude = entry.amplitude / FULL_AMPLITUDE;
        voice.shift = entry.phase / 360.0 / lowest_frequency;
        total += voice.amplitude;
    }
    // Amplitudes 10 and 5 total 1.5 and give a gain of 1/1.5; the floor of 1 leaves quiet sums as
    // they are and avoids dividing by zero for an empty table.
    sound.gain = 1 / std::max(1.0, total);
    return sound;
}

void render_sum_sound(const SumSound& sound, int64_t first, int32_t count, int32_t rate, int64_t stop_at,
                      float* samples) {
    // At least one sample, since envelope divides by it.
    const int64_t fade = std::max<int64_t>(1, static_cast<int64_t>(rate) * FADE_MS / 1000);
    for (int32_t i = 0; i < count; ++i) {
        const int64_t index = first + i;
        double value = 0;
        for (int16_t v = 0; v < sound.count; ++v) {
            const SoundVoice& voice = sound.voices[v];
            // Whole cycles are dropped before the sine so long runs keep their precision.
            double cycles = std::fmod(voice.frequency * static_cast<double>(index) / rate, 1.0) +
                            std::fmod(voice.frequency * voice.shift, 1.0);
            value += voice.amplitude * std::sin(TWO_PI * cycles);
        }
        value *= sound.gain * envelope(index, fade, stop_at);
        samples[i] = static_cast<float>(std::clamp(value, -1.0, 1.0));
    }
}

void start_sum_sound() {
    stop_sum_sound();
    playing = std::make_shared<Playing>();
    playing->sound = make_sum_sound();
    std::vector<double> frequencies;
    for (int16_t v = 0; v < playing->sound.count; ++v) frequencies.push_back(playing->sound.voices[v].frequency);
    // The callback holds its own reference, so the state outlives playing.reset() for as long as
    // the device keeps the callback.
    std::shared_ptr<Playing> state = playing;
    audible = pc::play_sound(frequencies, [state](float* samples, int count, int rate) {
        // Set once, at a buffer's start, so the fade-out begins exactly where the previous buffer
        // ended.
        if (state->stopping.load() && state->stop_at < 0) state->stop_at = state->position;
        render_sum_sound(state->sound, state->position, count, rate, state->stop_at, samples);
        state->position += count;
    });
}

void stop_sum_sound() {
    if (!playing) return;
    playing->stopping.store(true);
    if (audible) std::this_thread::sleep_for(std::chrono::milliseconds(DRAIN_MS));
    pc::stop_playing();
    playing.reset();
    audible = false;
}
