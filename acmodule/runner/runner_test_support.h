// Test fixtures for the runner layer and the pages above it.  RunnerScreen:
// the drawing fixture in mode 18, keys delivered as a script, and a quit
// path that fails the test instead of ending it quietly; TearDown puts the
// page, the history and the keyboard back.  PageScreen: the same with the
// screen as start-up leaves it, for the page routines.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/design_units.h"
#include "draw/draw_test_support.h"
#include "platform/keyboard.h"
#include "platform/raster.h"
#include "runner/current_page.h"
#include "runner/history.h"

class RunnerScreen : public DrawSurface {
protected:
    void SetUp() override {
        DrawSurface::SetUp();
        // Code that reads past the keys a test gave it would end the test
        // program quietly through the quit path.
        pc::set_quit_handler([] {
            std::fputs("the code under test read more keys than the test gave it\n", stderr);
            std::abort();
        });
        use_mode(18);
    }

    void TearDown() override {
        pc::clear_keyboard();
        pc::set_quit_handler(nullptr);
        current_page = 0;
        fill_history(0);
        history_depth = 0;
        DrawSurface::TearDown();
    }

public:
    // Each key of the script reaches the program when it next waits for one.
    static void type_keys(const std::string& script) {
        std::vector<std::vector<pc::Key>> groups;
        std::string error;
        ASSERT_TRUE(pc::parse_key_script(script, groups, error)) << error;
        pc::set_key_script(groups);
    }

    // The keys of the script all typed ahead at once.
    static void type_ahead(const std::string& script) {
        pc::clear_keyboard();
        type_keys("{" + script + "}");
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

class PageScreen : public RunnerScreen {
protected:
    void SetUp() override {
        RunnerScreen::SetUp();
        use_start_screen(18);
    }
};
