#include <gtest/gtest.h>

#include <string>

#include "presenter.h"

namespace {

// The desktop's box shows each line as it is given: a long message must
// reach it broken into lines, or its end is cut off.
TEST(MessageBox, LongMessagesAreBrokenAtBlanksIntoLinesOfAtMostTheColumns) {
    const struct {
        const char* text;
        const char* wrapped;
    } cases[] = {
        {"short one", "short one"},
        {"one two three four", "one two\nthree four"},
        {"one two\nthree", "one two\nthree"},
        {"one  two   three", "one two\nthree"},
        {"a verylongword b", "a\nverylongword\nb"},
        // letters, not bytes: "für Übung" is nine letters in eleven bytes
        {"für Übung x", "für Übung\nx"},
        {"", ""},
        {"first\n\nthird", "first\n\nthird"},
    };
    for (const auto& c : cases) EXPECT_EQ(pc::wrapped_for_message_box(c.text, 10), c.wrapped) << c.text;
}

}  // namespace
