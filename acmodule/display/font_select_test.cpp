/*
 * Checks font selection through the trace, where each font that is really set leaves a line. A
 * skipped selection therefore shows as a missing line, and calling traced once beforehand discards
 * what set-up wrote.
 */
#include "display/font_select.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fonts.h"
#include "display/display_test_support.h"

namespace {

using FontSelect = DisplayTest;

std::string font_line(const char* suffix, int height) {
    return "font \"t'tms rmn'" + std::string(suffix) + "\" " + std::to_string(height);
}

TEST_F(FontSelect, SizeClassesBecomeOptionStringsPerMode) {
    struct Case {
        int16_t mode;
        std::vector<int16_t> classes;
        std::vector<std::string> fonts_set;
    };
    // Fewer lines than classes means that neighbours share a height: in mode 16 classes 1 and 2
    // both map to height 10, so six calls set five fonts.
    const Case cases[] = {
        {18, {4, 4}, {font_line("h16w9b", 16)}},
        {18, {1, 2, 3, 4, 5, 6},
         {font_line("h10w5b", 10), font_line("h12w6b", 12), font_line("h15w8b", 15), font_line("h16w9b", 16),
          font_line("h20w12b", 20), font_line("h26w20b", 26)}},
        {16, {1, 2, 3, 4, 5, 6},
         {font_line("h10w5b", 10), font_line("h12w6b", 12), font_line("h15w8b", 15), font_line("h16w9b", 16),
          font_line("h20w12b", 20)}},
        {8, {4, 6}, {font_line("h15w8b", 15), font_line("h20w12b", 20)}},
        {6, {1, 3, 2}, {font_line("h10w5b", 10)}},
        {6, {6, 5, 4, 3}, {font_line("h16w9b", 16), font_line("h15w8b", 15), font_line("h12w6b", 12),
                           font_line("h10w5b", 10)}},
        // Outside 1..6 the lower modes take the nearest class.
        {16, {9, 0}, {font_line("h20w12b", 20), font_line("h10w5b", 10)}},
        {6, {-4, 12}, {font_line("h10w5b", 10), font_line("h16w9b", 16)}},
    };
    for (const Case& c : cases) {
        // No height may carry over between cases: {9, 0} ends at height 10, and the next case
        // opens with -4, also height 10, which would then set nothing.
        pc::unregister_fonts();
        ASSERT_GT(pc::register_fonts(ACM_FONT_DIR), 0);
        use_mode(c.mode);
        traced("font");
        for (int16_t size_class : c.classes) select_font(size_class);
        EXPECT_EQ(traced("font"), c.fonts_set) << "mode " << c.mode;
    }
}

TEST_F(FontSelect, ModeEighteenSetsTheFaceAloneForAClassWithoutSuffix) {
    for (int16_t size_class : {0, 7}) {
        select_font(LESSON_SIZE_CLASS);
        traced("font");
        select_font(size_class);
        select_font(size_class);
        std::vector<std::string> fonts = traced("font");
        ASSERT_EQ(fonts.size(), 2u) << "no height is compared, so each call sets the face";
        // The quote straight after the face shows that no size suffix was added.
        for (const std::string& line : fonts) EXPECT_EQ(line.rfind("font \"t'tms rmn'\" ", 0), 0u) << line;
    }
}

TEST_F(FontSelect, OnlyTheHeightIsCompared) {
    // This font has the height of class 4 but names no face, and select_font still keeps it.
    ASSERT_EQ(pc::set_font("h16"), 0);
    traced("font");
    select_font(LESSON_SIZE_CLASS);
    EXPECT_TRUE(traced("font").empty());
    EXPECT_EQ(pc::font_height(), 16);
}

}  // namespace
