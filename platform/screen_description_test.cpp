#include "screen_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ScreenDescription : public ::testing::Test {
protected:
    void SetUp() override { pc::reset_screen_description(); }
    void TearDown() override { pc::reset_screen_description(); }

    // What one wait says on standard output.
    static std::string wait() {
        ::testing::internal::CaptureStdout();
        pc::say_description();
        return ::testing::internal::GetCapturedStdout();
    }
};

// A new screen is said whole, after an empty line once something was said;
// on the same screen only the lines that are new or changed, and the lines
// a program asks to be said anew; events once, after the screen.
TEST_F(ScreenDescription, SaysANewScreenWholeAndThenOnlyWhatChanged) {
    pc::describe_to_standard_output(true);
    pc::describe_screen({"Page 396", "F1 increases the frequency", "The voltmeter reads 0.0."});
    EXPECT_EQ(wait(), "Page 396\nF1 increases the frequency\nThe voltmeter reads 0.0.\n");
    EXPECT_EQ(wait(), "") << "nothing changed";
    pc::describe_screen({"Page 396", "F1 increases the frequency", "Frequency = 2000 Hz"});
    EXPECT_EQ(wait(), "Frequency = 2000 Hz\n");
    pc::describe_screen({"Page 396", "F1 increases the frequency", "Frequency = 2000 Hz"}, 2);
    EXPECT_EQ(wait(), "Frequency = 2000 Hz\n") << "asked anew";
    pc::describe_event("Refused with a beep");
    EXPECT_EQ(wait(), "Refused with a beep\n");
    EXPECT_EQ(wait(), "") << "an event is said once";
    pc::describe_screen({"Page 397", "F1 increases the frequency"});
    EXPECT_EQ(wait(), "\nPage 397\nF1 increases the frequency\n") << "a new heading says the whole screen again";
}

// The browser reads the whole description at each wait, events included,
// with or without standard output.
TEST_F(ScreenDescription, KeepsTheWholeDescriptionOfEachWait) {
    EXPECT_EQ(pc::screen_description(), "");
    pc::describe_screen({"tonweave: the table of waves", "All ten entries are empty."});
    pc::describe_event("Refused with a beep: the phase must be a whole number from 0 to 360 degrees.");
    EXPECT_EQ(wait(), "") << "standard output only with --describe";
    EXPECT_EQ(pc::screen_description(),
              "tonweave: the table of waves\nAll ten entries are empty.\n"
              "Refused with a beep: the phase must be a whole number from 0 to 360 degrees.\n");
    wait();
    EXPECT_EQ(pc::screen_description(), "tonweave: the table of waves\nAll ten entries are empty.\n");
    EXPECT_EQ(pc::described_screen(), (std::vector<std::string>{"tonweave: the table of waves",
                                                                "All ten entries are empty."}));
}

}  // namespace
