// Test fixture for the display layer, the base of every acmodule fixture:
// the course's fonts registered, a display mode set up as start-up sets it
// (mode 18 until a test chooses another), and the trace read back.
// TearDown puts the layer's state back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "display/design_units.h"
#include "display/display_mode.h"
#include "platform/fonts.h"
#include "platform/raster.h"
#include "platform/trace.h"

// A page mode as test messages and the golden pictures' files name it.
inline const char* mode_name(int16_t mode) {
    switch (mode) {
    case MODE_CGA: return "CGA 640 x 200";
    case MODE_HERCULES: return "Hercules 720 x 348";
    case MODE_EGA: return "EGA 640 x 350";
    default: return "VGA 640 x 480";
    }
}

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool fonts_registered = pc::register_fonts(ACM_FONT_DIR) > 0;
        ASSERT_TRUE(fonts_registered) << "no fonts in " ACM_FONT_DIR;
        char pattern[] = "/tmp/acm-test-trace-XXXXXX";
        const int fd = mkstemp(pattern);
        ASSERT_GE(fd, 0);
        close(fd);
        trace_path = pattern;
        ASSERT_TRUE(pc::open_trace(trace_path));
        use_mode(MODE_VGA);
    }

    void TearDown() override {
        pc::close_trace();
        std::remove(trace_path.c_str());
        display_mode = 0;
    }

    static pc::Adapter adapter_for(int16_t mode) {
        switch (mode) {
        case MODE_CGA: return pc::Adapter::cga;
        case MODE_HERCULES: return pc::Adapter::hercules;
        case MODE_EGA: return pc::Adapter::ega;
        default: return pc::Adapter::vga;
        }
    }

    // The mode alone: no font selected and nothing drawn.
    static void use_mode(int16_t mode) {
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

private:
    std::string trace_path;
    int lines_seen = 0;
};
