// Test fixture for the runner: a display mode set up as start-up sets it,
// the trace read back, and keys delivered one at a time as a user types.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "platform/keyboard.h"
#include "platform/raster.h"
#include "platform/trace.h"
#include "runner/font_select.h"
#include "runner/screen.h"
#include "runner/state.h"

class RunnerScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Code that reads past the keys a test gave it would end the test
        // program quietly through the quit path.
        pc::set_quit_handler([] {
            std::fputs("the runner read more keys than the test gave it\n", stderr);
            std::abort();
        });
        char pattern[] = "/tmp/acm-runner-trace-XXXXXX";
        int fd = mkstemp(pattern);
        ASSERT_GE(fd, 0);
        close(fd);
        trace_path = pattern;
        ASSERT_TRUE(pc::open_trace(trace_path));
        use_mode(18);
    }

    void TearDown() override {
        pc::close_trace();
        std::remove(trace_path.c_str());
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

    // The mode alone: no font selected and nothing drawn.
    static void use_mode(int16_t mode) {
        // Other tests may have registered them already, or none at all.
        ASSERT_GE(pc::register_fonts(ACM_FONT_DIR), 0);
        pc::set_adapter(adapter_for(mode));
        ASSERT_TRUE(pc::set_video_mode(mode));
        display_mode = mode;
        init_scaling();
    }

    // Trace lines starting with `word` written since the last call.
    std::vector<std::string> traced(const std::string& word) {
        std::ifstream in(trace_path);
        std::vector<std::string> lines;
        int index = 0;
        for (std::string line; std::getline(in, line); ++index) {
            if (index < lines_seen) continue;
            if (line.compare(0, word.size() + 1, word + " ") == 0) lines.push_back(line);
        }
        lines_seen = index;
        return lines;
    }

    // Each key of the script reaches the program when it next waits for one.
    static void type_keys(const std::string& script) {
        std::vector<std::vector<pc::Key>> groups;
        std::string error;
        ASSERT_TRUE(pc::parse_key_script(script, groups, error)) << error;
        pc::set_key_script(groups);
    }

private:
    std::string trace_path;
    int lines_seen = 0;
};
