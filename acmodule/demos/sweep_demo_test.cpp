/*
 * Runs both frequency demonstrations from typed-ahead keys and checks the drawing calls and pixels
 * they leave. The step functions are tested on their own first, so a wrong frequency shows apart
 * from a wrong picture. The page tests go through SweepPage::run, which builds the expected entry
 * drawing with entry_calls, records a real visit and cuts the rest into one Shown per step. The
 * last tests skip the key loop and read back the pixels of the impedance box.
 */
#include "demos/sweep_demo.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "pictures/catalogue.h"
#include "pictures/demo_pictures.h"
#include "draw/primitives.h"
#include "draw/voltmeter.h"
#include "runner/runner_test_support.h"

namespace {

const SweepDemo* const CAPACITOR = &capacitor_sweep;
const SweepDemo* const INDUCTOR = &inductor_sweep;

const char* name(const SweepDemo* demo) { return demo == CAPACITOR ? "capacitor" : "inductor"; }

// From 2000 the way down differs from the way up: 2000 - 1000 = 1000 still passes the second test
// and loses another 100, giving 900. At the ends 20000 + 1000 is cut back to 20000, and 100 - 100
// is raised to 100.
TEST(FrequencySteps, UpAndDownWalkTheLadderAndClampAtItsEnds) {
    const struct {
        float from, up, down;
    } cases[] = {
        {100, 200, 100},       {200, 300, 100},     {900, 1000, 800},   {1000, 2000, 900},
        {2000, 3000, 900},     {3000, 4000, 2000},  {19000, 20000, 18000},
        {20000, 20000, 19000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(step_frequency_up(c.from), c.up) << c.from;
        EXPECT_EQ(step_frequency_down(c.from), c.down) << c.from;
    }
}

TEST(FrequencySteps, FullSweepUpFromTheStartAndDownFromTheTop) {
    std::vector<float> up;
    float f = 1000;
    // Each press feeds the next, and f is left at 20000 for the way down below.
    for (int press = 0; press < 20; ++press) up.push_back(f = step_frequency_up(f));
    std::vector<float> expected_up;
    for (int k = 2; k <= 20; ++k) expected_up.push_back(1000.0f * k);
    expected_up.push_back(20000);   // the twentieth press stays at the top
    EXPECT_EQ(up, expected_up);

    std::vector<float> down;
    for (int press = 0; press < 28; ++press) down.push_back(f = step_frequency_down(f));
    // 1000 is missing on the way down, because 2000 steps straight to 900. That makes 18 + 9
    // presses, and the 28th stays at 100.
    std::vector<float> expected_down;
    for (int k = 19; k >= 2; --k) expected_down.push_back(1000.0f * k);   // 18 presses
    for (int k = 9; k >= 1; --k) expected_down.push_back(100.0f * k);     // 900, then 8 more
    expected_down.push_back(100);
    EXPECT_EQ(down, expected_down);
}

// What entering a demonstration draws: its pictures, then the voltmeter at 0.0.
std::vector<DrawCall> entry_calls(const SweepDemo* demo) {
    // The recorder holds a pointer to this local vector, so it must be detached again before the
    // function returns. The inductor's third picture slot is empty, hence its shorter list.
    std::vector<DrawCall> calls;
    record_draw_calls(&calls);
    draw_picture({pic_frequency_control, 0, 0});
    if (demo == CAPACITOR) {
        draw_picture({pic_capacitor_demo_circuit, 0, 0});
        draw_picture({pic_z_note, 0, 20});
    } else {
        draw_picture({pic_inductor_demo_circuit, 0, 0});
    }
    draw_voltmeter(480, 280, 100, 0, 0.0f);
    record_draw_calls(nullptr);
    return calls;
}

struct Shown {
    std::string reading;   // on the voltmeter
    std::string readout;   // "Z = ..."
    bool operator==(const Shown& other) const = default;
};

class SweepPage : public PageScreen {
protected:
    // Runs a demonstration page with the keys; returns what each step showed
    // after checking what entering the page drew.
    static std::vector<Shown> run(const SweepDemo* demo, const std::string& keys) {
        // The expected calls are made for real and so mark the screen; they are taken before the
        // visit's own recording starts, which keeps the two lists apart.
        const std::vector<DrawCall> entry = entry_calls(demo);
        clear_text_area();
        std::vector<DrawCall> calls;
        static const char* const legend[] = {"F1 up", "F2 down", "F10 on"};
        // The keys must be waiting before the demonstration starts and must end with F10, the one
        // key that leaves its loop.
        type_ahead(keys);
        record_draw_calls(&calls);
        run_sweep_demo(*demo, legend, 3, 140, 500);
        record_draw_calls(nullptr);
        // An ASSERT cannot be used in a function that returns a value, so the size is expected
        // here and tested again before the iterators below rely on it.
        EXPECT_GE(calls.size(), entry.size());
        if (calls.size() < entry.size()) return {};
        EXPECT_EQ(std::vector<DrawCall>(calls.begin(), calls.begin() + entry.size()), entry);
        std::vector<Shown> steps;
        // A step leaves two calls, the meter and then the readout. The bound i + 1 keeps an
        // unpaired last call from being read past the end; the remainder check after the loop
        // reports it.
        for (size_t i = entry.size(); i + 1 < calls.size(); i += 2) {
            EXPECT_EQ(calls[i].routine, "draw_voltmeter");
            EXPECT_EQ(calls[i].args, (std::vector<int16_t>{480, 280, 100, 0}));
            EXPECT_EQ(calls[i + 1].routine, "draw_label");
            EXPECT_EQ(calls[i + 1].args, (std::vector<int16_t>{630, 200, 4, 15}));
            steps.push_back({calls[i].text, calls[i + 1].text});
        }
        EXPECT_EQ((calls.size() - entry.size()) % 2, 0u) << "a step drew half its update";
        return steps;
    }

    static std::string repeat(const std::string& key, int times) {
        std::string keys;
        for (int i = 0; i < times; ++i) keys += key;
        return keys;
    }
};

struct ReadoutCase {
    const SweepDemo* demo;
    const char* keys;     // from 1000 Hz; F1 steps up and F2 down, as the legend says
    // F10 adds no drawing call, so the last entry belongs to the last F1 or F2.
    Shown last;
};

TEST_F(SweepPage, ShowsImpedanceAndReadingForEachFrequency) {
    // From 1000 the first press gives 900 and the ninth 100; upwards the first gives 2000 and the
    // nineteenth 20000.
    const std::string to_100 = repeat("<F2>", 9);
    const std::string to_20000 = repeat("<F1>", 19);
    // At 900 Hz the capacitor gives 1 / (900 x 0.0000295301) = 37.6 ohms, and the meter 40 / (37.6
    // + 4) = 0.96, shown as 1.0.
    const ReadoutCase cases[] = {
        {CAPACITOR, "<F2><F10>", {"1.0", "Z =  37.6"}},                           // 900
        {CAPACITOR, "<F2><F1><F10>", {"1.1", "Z =  33.9"}},                       // 1000
        {CAPACITOR, "<F1><F10>", {"1.9", "Z =  16.9"}},                           // 2000
        {INDUCTOR, "<F2><F10>", {"4.1", "Z =   5.7"}},
        {INDUCTOR, "<F2><F1><F10>", {"3.9", "Z =   6.3"}},
        {INDUCTOR, "<F1><F10>", {"2.4", "Z =  12.6"}},
    };
    for (const ReadoutCase& c : cases) {
        const std::vector<Shown> steps = run(c.demo, c.keys);
        ASSERT_FALSE(steps.empty()) << name(c.demo) << " " << c.keys;
        EXPECT_EQ(steps.back(), c.last) << name(c.demo) << " " << c.keys;
    }
    // These key strings are joined at run time, so the case owns them; the plain pointer in
    // ReadoutCase would outlive the temporary.
    const struct {
        const SweepDemo* demo;
        std::string keys;
        Shown last;
    } ends[] = {
        {CAPACITOR, to_100 + "<F10>", {"0.1", "Z = 338.6"}},
        {CAPACITOR, to_20000 + "<F10>", {"7.0", "Z =   1.7"}},
        {INDUCTOR, to_100 + "<F10>", {"8.6", "Z =   0.6"}},
        {INDUCTOR, to_20000 + "<F10>", {"0.3", "Z = 125.7"}},
    };
    for (const auto& c : ends) {
        const std::vector<Shown> steps = run(c.demo, c.keys);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), c.last) << name(c.demo) << " " << c.keys;
    }
}

TEST_F(SweepPage, EveryStepRedrawsMeterAndReadoutEvenAtTheClamps) {
    // Three presses past each end still update, showing the clamped value.
    const std::vector<Shown> top = run(CAPACITOR, repeat("<F1>", 22) + "<F10>");
    ASSERT_EQ(top.size(), 22u);
    // Index 18 is the nineteenth press, the first to reach 20000; the three after it are clamped.
    for (size_t i = 18; i < top.size(); ++i) EXPECT_EQ(top[i], (Shown{"7.0", "Z =   1.7"}));
    const std::vector<Shown> bottom = run(INDUCTOR, repeat("<F2>", 12) + "<F10>");
    ASSERT_EQ(bottom.size(), 12u);
    for (size_t i = 8; i < bottom.size(); ++i) EXPECT_EQ(bottom[i], (Shown{"8.6", "Z =   0.6"}));
}

// A plain key is one non-zero read, a function or arrow key a zero followed by its scan code. Both
// reads must be consumed for F9, F3 and UP, or the keys after them would be misread.
TEST_F(SweepPage, OtherKeysChangeNothing) {
    for (const SweepDemo* demo : {CAPACITOR, INDUCTOR}) {
        EXPECT_TRUE(run(demo, "<ESC><F9>xq<F3><UP><F10>").empty()) << name(demo);
        // and the next step still starts from 1000 Hz
        const std::vector<Shown> steps = run(demo, "<ESC>a<F9><F1><F10>");
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].readout, demo == CAPACITOR ? "Z =  16.9" : "Z =  12.6");
    }
}

// The frequency is local to the run. Had the first visit's 4000 Hz survived, F2 would give 3000 Hz
// and Z = 11.3 instead of 37.6.
TEST_F(SweepPage, EachVisitStartsAgainAtOneThousandHertz) {
    run(CAPACITOR, "<F1><F1><F1><F10>");
    const std::vector<Shown> again = run(CAPACITOR, "<F2><F10>");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].readout, "Z =  37.6");
}

TEST_F(SweepPage, LeavesTheSizeClassOfItsLastLabelSelected) {
    select_font(2);
    const int16_t class_2 = pc::font_height();
    select_font(LESSON_SIZE_CLASS);
    const int16_t class_4 = pc::font_height();
    // With equal heights the checks below could not tell the two classes apart.
    ASSERT_NE(class_2, class_4) << "the size classes need their font files";
    for (const SweepDemo* demo : {CAPACITOR, INDUCTOR}) {
        // Without a step the voltmeter's label is the last one drawn; a step draws the readout
        // after the meter.
        run(demo, "<F10>");
        EXPECT_EQ(pc::font_height(), class_2) << "F10 at once, " << name(demo);
        run(demo, "<F1><F10>");
        EXPECT_EQ(pc::font_height(), class_4) << "after a step, " << name(demo);
    }
}

// The readout's box is solid working-area colour from (630, 205) to
// (779, 160) whatever mask was current, the text is white on it (black in
// two colours), and the colour comes back.
TEST_F(SweepPage, ImpedanceReadoutIsASolidBoxWithItsText) {
    struct ModeCase {
        int16_t mode;
        uint8_t background, box, text, colour_after;
    };
    // In mode 6 colour 12 reads back as 1, so that is what must be restored there. The background
    // differs from the box in each mode, which makes the box's edges visible.
    const ModeCase cases[] = {{18, 14, 9, 15, 12}, {16, 14, 9, 15, 12}, {6, 0, 1, 0, 1}};
    for (const ModeCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        use_start_screen(c.mode);
        const pc::VideoConfig config = pc::video_config();
        pc::set_color(c.background);
        pc::rectangle(true, 0, 0, static_cast<int16_t>(config.width - 1),
                      static_cast<int16_t>(config.height - 1));
        // A patterned mask is set on purpose: the readout must choose its own. It restores the
        // colour but leaves its mask selected, as checked below.
        pc::set_fill_mask(fill_masks[1]);
        pc::set_color(12);
        show_impedance_readout(37.6f);
        EXPECT_EQ(pc::get_color(), c.colour_after);
        uint8_t mask[8] = {};
        pc::get_fill_mask(mask);
        EXPECT_TRUE(std::equal(mask, mask + 8, fill_masks[0]));
        // Design y grows upwards, so 205 is the top edge. In mode 18 the box covers columns 503 to
        // 622 and rows 315 to 351.
        const int16_t left = to_screen_x(630), top = to_screen_y(205);
        const int16_t right = to_screen_x(779), bottom = to_screen_y(160);
        int text = 0;
        for (int16_t y = top; y <= bottom; ++y)
            for (int16_t x = left; x <= right; ++x) {
                const uint8_t p = pc::get_pixel(x, y);
                ASSERT_TRUE(p == c.box || p == c.text) << x << "," << y;
                text += p == c.text;
            }
        EXPECT_GT(text, 0);
        // The label starts at design y 200, below the box's top at 205, so the top row holds no
        // text.
        for (int16_t x = left; x <= right; ++x) {
            EXPECT_EQ(pc::get_pixel(x, top), c.box) << x;
            EXPECT_EQ(pc::get_pixel(x, static_cast<int16_t>(top - 1)), c.background) << x;
            EXPECT_EQ(pc::get_pixel(x, static_cast<int16_t>(bottom + 1)), c.background) << x;
        }
        for (int16_t y = top; y <= bottom; ++y) {
            EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(left - 1), y), c.background) << y;
            EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(right + 1), y), c.background) << y;
        }
    }
}

TEST_F(SweepPage, ImpedanceReadoutBlanksThePreviousOne) {
    clear_text_area();
    show_impedance_readout(338.6f);
    const std::vector<uint8_t> first = pixels();
    show_impedance_readout(1.7f);
    show_impedance_readout(338.6f);
    // Any pixel left over from 1.7, or from the first 338.6, would make the pictures differ; the
    // count after it rules out two equal but empty boxes.
    EXPECT_EQ(pixels(), first);
    EXPECT_GT(count_colour(630, 200, 779, 160, 15), 0);
}

}  // namespace
