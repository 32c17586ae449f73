/*
 * Checks the voices, gain, samples and fades of the plotted sum without opening a sound device.
 * Each test fills the global table, takes a SumSound through sound(), and renders stretches of it
 * with render(). Expected values come from sines worked out here or from the plot's own sum_value,
 * so sound and curve are held to the same function.
 */
#include "sum_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "waveform_plot.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int32_t RATE = 8000;
// 8000 * 20 / 1000 = 160 samples.
constexpr int64_t FADE = RATE * FADE_MS / 1000;

class SumSoundTest : public ::testing::Test {
protected:
    // The table is global, so entries left by an earlier test would otherwise sound in the next.
    void SetUp() override { clear_sine_table(); }
    static void set_entry(int n, double frequency, double amplitude, int16_t phase) {
        sine_table[n - 1] = SineEntry{frequency, amplitude, phase};
    }
    // The search comes first because make_sum_sound divides each phase shift by lowest_frequency.
    static SumSound sound() {
        find_lowest_frequency();
        return make_sum_sound();
    }
    static std::vector<float> render(const SumSound& sound, int64_t first, int32_t count, int32_t rate = RATE,
                                     int64_t stop_at = -1) {
        // 99 lies outside -1..1, so a sample the renderer failed to write stands out.
        std::vector<float> samples(static_cast<size_t>(count), 99.0f);
        render_sum_sound(sound, first, count, rate, stop_at, samples.data());
        return samples;
    }
};

TEST_F(SumSoundTest, VoicesAreThePlottedEntriesScaledSoTheSumNeverClips) {
    struct Case {
        std::vector<SineEntry> entries;
        int16_t voices;
        double gain;
    };
    // In the second case 0.5 Hz is not plotted, so the total is 1 + 0.5 and its amplitude does not
    // lower the gain. The third sits on the threshold: 0.999 is in, 0.998 is out.
    const Case cases[] = {
        {{{440, 5, 0}}, 1, 1.0},
        {{{440, 10, 0}, {0.5, 10, 0}, {880, 5, 90}}, 2, 1 / 1.5},
        {{{0.999, 10, 0}, {0.998, 10, 0}}, 1, 1.0},
        {{{100, 10, 0}, {200, 10, 0}, {300, 10, 0}, {400, 10, 0}}, 4, 0.25},
    };
    for (const Case& c : cases) {
        clear_sine_table();
        for (size_t i = 0; i < c.entries.size(); ++i) sine_table[i] = c.entries[i];
        SumSound s = sound();
        EXPECT_EQ(s.count, c.voices);
        EXPECT_DOUBLE_EQ(s.gain, c.gain);
    }
}

TEST_F(SumSoundTest, SamplesAreTheSumAtTheRealFrequencies) {
    set_entry(1, 440, 10, 0);
    set_entry(2, 0.5, 10, 0);   // not plotted, not heard
    set_entry(3, 880, 5, 90);
    const SumSound s = sound();
    // Three seconds in, far past the 160-sample fade, so the envelope is 1 and the bare sum can be
    // compared.
    const int64_t first = 3 * RATE;
    std::vector<float> samples = render(s, first, 400);
    for (int i = 0; i < 400; ++i) {
        double t = static_cast<double>(first + i) / RATE;
        // 880 Hz is shifted by 90/360 of a period of the lowest, 440 Hz.
        double expected = (1.0 * std::sin(2 * PI * 440 * t) + 0.5 * std::sin(2 * PI * 880 * (t + 0.25 / 440))) / 1.5;
        EXPECT_NEAR(samples[static_cast<size_t>(i)], expected, 1e-5) << i;
    }
}

TEST_F(SumSoundTest, TheSoundContinuesTheSumCurveInTime) {
    // At 43000 samples a second, one period of 100 Hz is the plot's 430 columns.
    set_entry(1, 100, 10, 90);
    set_entry(2, 200, 10, 90);
    set_entry(3, 300, 4, 45);
    const SumSound s = sound();
    const int64_t later = 10 * PLOT_COLUMNS;   // past the fade, whole periods on
    // One sample more than the columns, because j runs up to PLOT_COLUMNS itself and indexes the
    // samples directly.
    std::vector<float> samples = render(s, later, PLOT_COLUMNS + 1, 43000);
    // sum_value is in screen terms, growing downwards: the sound rises where
    // the curve rises on the screen, so a WAV looks like the plot.
    for (int16_t j = 1; j <= PLOT_COLUMNS; ++j)
        EXPECT_NEAR(samples[static_cast<size_t>(j)], -sum_value(j) * s.gain, 1e-5) << j;
}

TEST_F(SumSoundTest, ItFadesInAndOut) {
    set_entry(1, 100, 10, 90);   // starts at a peak: a click without the fade
    const SumSound s = sound();
    std::vector<float> faded = render(s, 0, static_cast<int32_t>(2 * FADE));
    EXPECT_EQ(faded[0], 0.0f);
    for (int64_t i = 1; i < 2 * FADE; ++i) {
        double t = static_cast<double>(i) / RATE;
        double full = std::sin(2 * PI * 100 * (t + 0.25 / 100));
        double level = i < FADE ? static_cast<double>(i) / FADE : 1.0;
        EXPECT_NEAR(faded[static_cast<size_t>(i)], full * level, 1e-5) << i;
    }
    // Sample 803, well after the fade-in. Rendering starts 10 samples earlier and runs for 480, so
    // it covers full level, the whole fade-out and the silence from sample 963.
    const int64_t stop_at = 5 * FADE + 3;
    std::vector<float> ending = render(s, stop_at - 10, static_cast<int32_t>(3 * FADE), RATE, stop_at);
    // The same stretch without a stop is the reference, so the ratio of the two is the fade-out
    // alone.
    std::vector<float> unstopped = render(s, stop_at - 10, static_cast<int32_t>(3 * FADE));
    for (int64_t i = 0; i < 3 * FADE; ++i) {
        int64_t since = stop_at - 10 + i - stop_at;
        double level = since <= 0 ? 1.0 : since >= FADE ? 0.0 : 1.0 - static_cast<double>(since) / FADE;
        EXPECT_NEAR(ending[static_cast<size_t>(i)], unstopped[static_cast<size_t>(i)] * level, 1e-6) << i;
        if (since >= FADE) {
            EXPECT_EQ(ending[static_cast<size_t>(i)], 0.0f) << "silent after the fade";
        }
    }
}

TEST_F(SumSoundTest, NoSampleGoesBeyondFullScale) {
    struct Case {
        const char* what;
        std::vector<SineEntry> entries;
        double lowest_peak;    // the largest magnitude lies between these
        double highest_peak;
    };
    // Ten in phase total 10, so the gain of 0.1 brings their common peak back to 1. The quiet wave
    // totals 0.2, below the floor of 1, so its gain stays 1 and its peak 0.2.
    const Case cases[] = {
        {"ten in phase", std::vector<SineEntry>(10, SineEntry{441, 10, 0}), 0.99, 1.0},
        {"one at amplitude 10", {{441, 10, 0}}, 0.99, 1.0},
        {"a quiet one is not made louder", {{441, 2, 0}}, 0.199, 0.2},
        {"harmonics", {{100, 10, 0}, {300, 10, 60}, {500, 10.000001, 360}, {700, 3, 7}}, 0.3, 1.0},
    };
    for (const Case& c : cases) {
        clear_sine_table();
        for (size_t i = 0; i < c.entries.size(); ++i) sine_table[i] = c.entries[i];
        const SumSound s = sound();
        // At 44100 a cycle of 441 Hz takes 100 samples, so one falls exactly on the peak, and a
        // full second leaves plenty of them after the fade-in.
        std::vector<float> samples = render(s, FADE, 44100, 44100);
        float peak = 0;
        for (float sample : samples) {
            ASSERT_LE(std::fabs(sample), 1.0f) << c.what;
            peak = std::max(peak, std::fabs(sample));
        }
        // The margin covers rounding to float: 0.2 as a float is slightly more than 0.2 as a
        // double.
        EXPECT_LE(peak, c.highest_peak + 1e-6) << c.what;
        EXPECT_GE(peak, c.lowest_peak) << c.what;
    }
}

}  // namespace
