/*
 * Checks how key scripts are parsed, in what order scripted and live keys reach read_key(), how
 * keys are named and how the end of input quits. The queue, script and live keys are globals of
 * the keyboard code, so the fixture empties them before and after each test. A test reads no more
 * keys than it supplied, because a read with nothing left may end the whole process; the one test
 * of that path runs it in a child process.
 */
#include "keyboard.h"

#include <gtest/gtest.h>

#include "language.h"

#include <cstdio>

namespace {

// A script that fails to parse is reported without stopping the caller and yields no groups, so
// callers check the size before indexing.
std::vector<std::vector<pc::Key>> parse(const std::string& script) {
    std::vector<std::vector<pc::Key>> groups;
    std::string error;
    EXPECT_TRUE(pc::parse_key_script(script, groups, error)) << error;
    return groups;
}

class Keyboard : public ::testing::Test {
protected:
    // Also resets the half-read state of an extended key, so a test that stopped between the 0 and
    // the scan code can't affect the next one.
    void SetUp() override { pc::clear_keyboard(); }
    void TearDown() override { pc::clear_keyboard(); }
};

TEST_F(Keyboard, ScriptsNameKeysAndGroupThem) {
    // Six groups come out: a, F10, the braced pair, the newline as Enter, '<' and Esc.
    auto groups = parse("a<F10>{<F1><F3>}\n<LT><ESC>");
    ASSERT_EQ(groups.size(), 6u);
    EXPECT_EQ(groups[0].size(), 1u);
    EXPECT_EQ(groups[0][0].code, 'a');
    EXPECT_EQ(groups[1][0].code, 0);
    EXPECT_EQ(groups[1][0].scan, 68);
    ASSERT_EQ(groups[2].size(), 2u);
    EXPECT_EQ(groups[2][1].scan, 61);
    EXPECT_EQ(groups[3][0].code, 13);
    EXPECT_EQ(groups[4][0].code, '<');
    EXPECT_EQ(groups[5][0].code, 27);
}

TEST_F(Keyboard, BadScriptsAreRefusedWithAReasonInTheLanguage) {
    struct Case {
        const char* script;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {"<F13>", "key script: unknown key <F13>", "Tastenskript: unbekannte Taste <F13>"},
        {"<F10", "key script: '<' without '>'", "Tastenskript: „<“ ohne „>“"},
        {"{a", "key script: '{' without '}'", "Tastenskript: „{“ ohne „}“"},
        {"{a{b}}", "key script: '{' inside a group", "Tastenskript: „{“ innerhalb einer Gruppe"},
        {"<>", "key script: unknown key <>", "Tastenskript: unbekannte Taste <>"},
        {"x\x01", "key script: a character that no key types (byte 1)",
         "Tastenskript: ein Zeichen, das keine Taste tippt (Byte 1)"},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<pc::Key>> groups;
        std::string error;
        EXPECT_FALSE(pc::parse_key_script(c.script, groups, error)) << c.script;
        EXPECT_EQ(error, c.english);
        // Stops the test if German is absent, as the comparison below would then see English text.
        ASSERT_TRUE(pc::set_language("de"));
        EXPECT_FALSE(pc::parse_key_script(c.script, groups, error)) << c.script;
        EXPECT_EQ(error, c.german);
        pc::set_language("en");
    }
}

TEST_F(Keyboard, ALoneScriptedKeyArrivesOnlyWhenTheProgramWaits) {
    pc::set_key_script(parse("ab"));
    EXPECT_FALSE(pc::key_waiting());
    EXPECT_EQ(pc::read_key(), 'a');
    EXPECT_FALSE(pc::key_waiting()) << "b has not been typed yet";
    EXPECT_EQ(pc::read_key(), 'b');
}

TEST_F(Keyboard, AGroupIsTypedAheadAndSeenByTheNonBlockingTest) {
    pc::set_key_script(parse("{<F10><F10>}x"));
    // An extended key is read as two codes, so the group queues 0, 68, 0, 68 in one go.
    EXPECT_EQ(pc::read_key(), 0);
    EXPECT_TRUE(pc::key_waiting());
    EXPECT_EQ(pc::read_key(), 68);
    EXPECT_TRUE(pc::key_waiting()) << "the second F10 waits";
    EXPECT_EQ(pc::read_key(), 0);
    EXPECT_EQ(pc::read_key(), 68);
    EXPECT_FALSE(pc::key_waiting());
    EXPECT_EQ(pc::read_key(), 'x');
}

TEST_F(Keyboard, LiveKeysTypedDuringTheScriptComeAfterIt) {
    pc::set_key_script(parse("a{bc}"));
    pc::push_key({'x', 0});
    EXPECT_FALSE(pc::key_waiting()) << "the live key waits behind the script";
    EXPECT_EQ(pc::read_key(), 'a');
    // The group {bc} is still to come, so F10 lines up behind x; both enter the queue together at
    // the first read after c.
    pc::push_key({0, 68});
    EXPECT_EQ(pc::read_key(), 'b');
    EXPECT_EQ(pc::read_key(), 'c');
    EXPECT_EQ(pc::read_key(), 'x');
    EXPECT_EQ(pc::read_key(), 0);
    EXPECT_EQ(pc::read_key(), 68);
    pc::push_key({'y', 0});
    EXPECT_TRUE(pc::key_waiting()) << "once the script is used up, live keys queue at once";
    EXPECT_EQ(pc::read_key(), 'y');
}

TEST_F(Keyboard, KeyNamesForTraces) {
    EXPECT_EQ(pc::key_name({0, 68}), "F10");
    EXPECT_EQ(pc::key_name({0, 134}), "F12");
    EXPECT_EQ(pc::key_name({27, 0}), "ESC");
    EXPECT_EQ(pc::key_name({13, 0}), "ENTER");
    EXPECT_EQ(pc::key_name({8, 0}), "BKSP");
    EXPECT_EQ(pc::key_name({'q', 0}), "");
    EXPECT_EQ(pc::key_name({' ', 0}), "") << "printable, though scripts may name it SPACE";
    EXPECT_EQ(pc::key_name({'<', 0}), "") << "printable, though scripts name it LT";
    EXPECT_EQ(pc::key_name({9, 0}), "TAB");
    EXPECT_EQ(pc::key_name({0, 99}), "EXT99");
}

// Writes to stderr because EXPECT_EXIT matches its pattern against what the child process prints
// there.
void say_quit() { std::fputs("quit path ran", stderr); }

TEST_F(Keyboard, EndOfInputRunsTheQuitPath) {
    EXPECT_EXIT(
        {
            pc::set_quit_handler(say_quit);
            pc::read_key();
        },
        ::testing::ExitedWithCode(0), "quit path ran");
}

}  // namespace
