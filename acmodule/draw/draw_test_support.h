// Test fixture for the drawing layer: the display fixture, the screen as
// start-up leaves it, helpers to read the surface back, and the recorder
// stopped after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/design_units.h"
#include "display/display_mode.h"
#include "display/display_test_support.h"
#include "display/font_select.h"
#include "draw/recorder.h"
#include "draw/screen_frame.h"
#include "platform/raster.h"

struct Pixel {
    int16_t x, y;
    bool operator==(const Pixel& other) const = default;
};

// A pixel to look at: a design-unit point, then a nudge in pixels.
struct Probe {
    const char* where;
    int16_t x, y;              // design units
    int16_t nudge_x, nudge_y;  // then pixels
    uint8_t expected;
};

class DrawSurface : public DisplayTest {
protected:
    void TearDown() override {
        record_draw_calls(nullptr);
        DisplayTest::TearDown();
    }

    // The screen as start-up leaves it before the first page: the lesson
    // text's size class, the screen frame drawn from colour 1.
    static void use_start_screen(int16_t mode) {
        use_mode(mode);
        select_font(LESSON_SIZE_CLASS);
        pc::set_color(1);
        draw_screen_frame();
    }

    // The whole screen in one colour, with the solid mask current afterwards.
    static void paint(uint8_t colour) {
        const pc::VideoConfig config = pc::video_config();
        const int16_t remembered = pc::set_color(colour);
        pc::rectangle(true, 0, 0, static_cast<int16_t>(config.width - 1),
                      static_cast<int16_t>(config.height - 1));
        pc::set_color(remembered);
    }

    static std::vector<uint8_t> pixels() {
        const pc::Frame frame = pc::compose_frame(false);
        return std::vector<uint8_t>(frame.pixels, frame.pixels + frame.width * frame.height);
    }

    // Every pixel that is not `background`.
    static std::vector<Pixel> changed(uint8_t background) {
        const pc::VideoConfig config = pc::video_config();
        std::vector<Pixel> found;
        for (int16_t y = 0; y < config.height; ++y)
            for (int16_t x = 0; x < config.width; ++x)
                if (pc::get_pixel(x, y) != background) found.push_back({x, y});
        return found;
    }

    static Pixel screen(int16_t x, int16_t y) { return {to_screen_x(x), to_screen_y(y)}; }
    static uint8_t at(Pixel p) { return pc::get_pixel(p.x, p.y); }

    static void expect_probes(const std::vector<Probe>& probes, int16_t mode) {
        for (const Probe& probe : probes) {
            SCOPED_TRACE(std::string(probe.where) + " in mode " + std::to_string(mode));
            const Pixel p = screen(probe.x, probe.y);
            EXPECT_EQ(pc::get_pixel(static_cast<int16_t>(p.x + probe.nudge_x),
                                    static_cast<int16_t>(p.y + probe.nudge_y)),
                      probe.expected);
        }
    }
};
