// Test fixture for page routines: a display mode set up as start-up sets
// it (fonts, size class 4, screen frame) and keys given as a script.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "demos/sweep_demo.h"
#include "draw/recorder.h"
#include "lessons/page_table.h"
#include "platform/fonts.h"
#include "platform/keyboard.h"
#include "platform/raster.h"
#include "runner/font_select.h"
#include "runner/screen.h"
#include "runner/state.h"

class PageScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // A page that reads past its keys would end the test program quietly.
        pc::set_quit_handler([] {
            std::fputs("the page read more keys than the test gave it\n", stderr);
            std::abort();
        });
        use_mode(18);
    }

    void TearDown() override {
        record_draw_calls(nullptr);
        pc::clear_keyboard();
        pc::set_quit_handler(nullptr);
    }

    static pc::Adapter adapter_for(int16_t mode) {
        switch (mode) {
        case 6: return pc::Adapter::cga;
        case 8: return pc::Adapter::hercules;
        case 16: return pc::Adapter::ega;
        default: return pc::Adapter::vga;
        }
    }

    void use_mode(int16_t mode) {
        static const bool fonts_registered = pc::register_fonts(ACM_FONT_DIR) > 0;
        (void)fonts_registered;
        pc::set_adapter(adapter_for(mode));
        ASSERT_TRUE(pc::set_video_mode(mode));
        display_mode = mode;
        init_scaling();
        select_font(4);
        pc::set_color(1);
        draw_screen_frame();
    }

public:
    // Keys as a script ("<F1><F10>"), all of them typed ahead.
    static void type_keys(const std::string& script) {
        std::vector<std::vector<pc::Key>> groups;
        std::string error;
        ASSERT_TRUE(pc::parse_key_script("{" + script + "}", groups, error)) << error;
        pc::clear_keyboard();
        pc::set_key_script(groups);
    }

    static std::vector<uint8_t> pixels() {
        const pc::Frame frame = pc::compose_frame(false);
        return std::vector<uint8_t>(frame.pixels, frame.pixels + frame.width * frame.height);
    }

    // How many pixels of colour `colour` lie in the design-unit box.
    static int count_colour(int16_t left, int16_t top, int16_t right, int16_t bottom,
                            uint8_t colour) {
        int found = 0;
        for (int16_t y = to_screen_y(top); y <= to_screen_y(bottom); ++y)
            for (int16_t x = to_screen_x(left); x <= to_screen_x(right); ++x)
                found += pc::get_pixel(x, y) == colour;
        return found;
    }
};

// The pictures the page of a row draws in a display mode, in drawing order:
// a lesson's for that mode, a demonstration's in every mode.
inline std::vector<PictureCall> pictures_drawn(const PageRow& row, int16_t mode) {
    std::vector<PictureCall> drawn;
    if (row.sweep) {
        for (const PictureCall& call : row.sweep->pictures)
            if (call.routine) drawn.push_back(call);
    } else {
        for (const PictureCall& call : pictures_for_mode(row, mode).calls)
            if (call.routine) drawn.push_back(call);
    }
    return drawn;
}

// Every picture once for each offset some page draws it at, in page order.
inline std::vector<PictureCall> pictures_as_drawn() {
    std::vector<PictureCall> all;
    for (const PageRow& row : page_table)
        for (int16_t mode : {6, 8, 16, 18})
            for (const PictureCall& call : pictures_drawn(row, mode)) {
                bool seen = false;
                for (const PictureCall& other : all)
                    seen = seen || (other.routine == call.routine && other.dx == call.dx && other.dy == call.dy);
                if (!seen) all.push_back(call);
            }
    return all;
}
