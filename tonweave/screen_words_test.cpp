#include "screen_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen_description.h"
#include "sine_table.h"

namespace {

class ScreenWords : public ::testing::Test {
protected:
    void SetUp() override { clear_sine_table(); }
    void TearDown() override {
        clear_sine_table();
        graph_mode = 0;
    }
};

// The empty entries are named after the rows, runs of three or more as a
// range; an entry the table does not show (0.999 Hz) counts as empty.
TEST_F(ScreenWords, TheTableNamesItsEmptyEntries) {
    struct Case {
        std::vector<int> filled;
        std::string said;
    };
    const Case cases[] = {
        {{}, "All ten entries are empty."},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, "Entry 10 is empty."},
        {{1, 3, 5}, "Entries 2, 4 and 6 to 10 are empty."},
        {{3, 4, 5, 6, 7, 8, 9, 10}, "Entries 1 and 2 are empty."},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, ""},
    };
    for (const Case& c : cases) {
        clear_sine_table();
        for (int n : c.filled) sine_table[n - 1] = SineEntry{100.0 * n, 1, 0};
        const std::vector<std::string> words = table_words();
        const std::string last = words.back();
        EXPECT_EQ(pc::line_kind(last) == "row" ? "" : pc::said_words(last), c.said);
        EXPECT_EQ(words.size(), 3 + c.filled.size() + (c.said.empty() ? 0 : 1));
    }
    clear_sine_table();
    sine_table[0] = SineEntry{0.999, 5, 0};
    EXPECT_EQ(table_words().back(), "All ten entries are empty.");
}

TEST_F(ScreenWords, ARowIsTheEntryAndItsValuesAsTheTableShowsThem) {
    sine_table[6] = SineEntry{1234.567, 2.5, 270};
    EXPECT_EQ(pc::said_words(table_words()[3]), "Row: 7; 1234.57 Hz; 2.50; 270 degrees");
    EXPECT_EQ(pc::line_parts(table_words()[3]), (std::vector<std::string>{"7", "1234.57 Hz", "2.50", "270 degrees"}));
}

// One wave is no plural, and the period is in milliseconds: three figures,
// or whole ones from 100 ms.  The waves are red where the mode has colours
// (VGA's mode 2), white on Hercules (mode 0).
TEST_F(ScreenWords, ThePlotSaysItsWavesAndThePeriodOfTheLowest) {
    graph_mode = 2;
    sine_table[0] = SineEntry{5, 1, 0};
    find_lowest_frequency();
    EXPECT_EQ(pc::said_words(plot_words()[1]),
              "Picture: One wave, 5 Hz, drawn in red, and the sum in white over it, in a frame with a dotted centre "
              "line; the plot spans one period of the lowest frequency, 5 Hz (200 ms).");
    sine_table[1] = SineEntry{15000, 1, 0};
    sine_table[0] = SineEntry{3000, 1, 0};
    find_lowest_frequency();
    EXPECT_EQ(pc::said_words(plot_words()[1]),
              "Picture: 2 waves, 3000 and 15000 Hz, each drawn in red, and their sum in white, in a frame with a "
              "dotted centre line; the plot spans one period of the lowest frequency, 3000 Hz (0.333 ms).");
    graph_mode = 0;
    EXPECT_NE(pc::said_words(plot_words()[1]).find("each drawn in white, and their sum in white"), std::string::npos);
}

}  // namespace
