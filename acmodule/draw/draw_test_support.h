// Test fixture for the drawing files: a graphics mode set up as the runner
// sets it, and helpers to read the surface back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/raster.h"
#include "recorder.h"
#include "runner/screen.h"
#include "runner/state.h"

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

class DrawSurface : public ::testing::Test {
protected:
    void TearDown() override {
        record_draw_calls(nullptr);
        display_mode = saved_mode;
    }

    // Mode 8 needs the Hercules adapter; the others are all on VGA.
    void use_mode(int16_t mode) {
        pc::set_adapter(mode == 8 ? pc::Adapter::hercules : pc::Adapter::vga);
        ASSERT_TRUE(pc::set_video_mode(mode));
        display_mode = mode;
        init_scaling();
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

private:
    int16_t saved_mode = display_mode;
};
