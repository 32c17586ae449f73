/*
 * Checks the status line through the traced cell writes, which give row, column and text, and
 * through the pixels left after it is cleared. The texts expected are the English ones.
 */
#include "runner/status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/raster.h"
#include "platform/trace.h"
#include "runner/runner_test_support.h"

namespace {

using Status = RunnerScreen;

TEST_F(Status, StatusLineShowsPromptAndPageNumber) {
    struct Case {
        int16_t page;
        std::vector<std::string> cells;
    };
    // The number is padded to five places, so 140 gets two blanks and 16020 fills the field. Page
    // 0 returns after the quiz prompt and writes no number.
    const Case cases[] = {
        {140, {"cells 1 1 \">> F10 Continues...ESC Halts...\"", "cells 1 65 \"OKU Page #  140\""}},
        {16020, {"cells 1 1 \">> F10 Continues...ESC Halts...\"", "cells 1 65 \"OKU Page #16020\""}},
        {0, {"cells 1 1 \"Select your answer(s), then press F10...\""}},
    };
    for (const Case& c : cases) {
        show_status_line(c.page);
        // The whole list is compared, so a write too many fails as well as a wrong text.
        EXPECT_EQ(traced("cells"), c.cells) << c.page;
    }
    show_notice("can't back up further...");
    EXPECT_EQ(traced("cells"), (std::vector<std::string>{"cells 1 1 \"can't back up further...\""}));
}

TEST_F(Status, StatusLineClearStopsBeforeColumnSixty) {
    pc::set_text_position(1, 1);
    pc::write_cells(std::string(79, 'X'));
    clear_status_line();
    EXPECT_EQ(traced("cells").back(), "cells 1 1 " + pc::quoted(std::string(59, ' ')));
    const pc::VideoConfig config = pc::video_config();
    auto lit_in_column = [&](int column) {
        int lit = 0;
        for (int16_t y = 0; y < config.cell_height; ++y)
            for (int16_t x = 0; x < config.cell_width; ++x)
                lit += pc::get_pixel(static_cast<int16_t>((column - 1) * config.cell_width + x), y) != 0;
        return lit;
    };
    EXPECT_EQ(lit_in_column(1), 0);
    EXPECT_EQ(lit_in_column(59), 0);
    // The 59 blanks end at column 59, so the first X to survive is in column 60, ahead of the page
    // number at 65.
    EXPECT_GT(lit_in_column(60), 0);
    EXPECT_GT(lit_in_column(79), 0);
}

}  // namespace
