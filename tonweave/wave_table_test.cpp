/*
 * Tests both text forms of the sine table by running rows of input through the parsers and
 * comparing the entries or the message. The messages are compared word for word, in one test by
 * their start, so a change of wording in wave_table.cpp has to be made here too. Where a refusal
 * must leave the table alone, the table is first filled with sevens, which a stray write or clear
 * would disturb. The last test switches the language for the whole program and has to switch it
 * back.
 */
#include "wave_table.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/language.h"

namespace {

// Exact, with no tolerance: a written value has to read back as the same double, not a near one.
bool same(const SineEntry& a, const SineEntry& b) {
    return a.frequency == b.frequency && a.amplitude == b.amplitude && a.phase == b.phase;
}

// A table whose every entry is marked, so that a parse that leaves it alone shows.
void fill_marked(SineTable& table) {
    // Not zero, so the marks also show when a successful parse fails to clear the entries after
    // its last wave.
    for (SineEntry& entry : table) entry = SineEntry{7, 7, 7};
}

TEST(WaveTable, WaveLinesAreCheckedAsThePromptsCheckTypedValues) {
    struct Case {
        const char* line;
        bool good;
        SineEntry entry;       // when good
        const char* error;     // when not: the start of the message after "line 2: "
    };
    // 10.000001 passes and 10.01 does not, so the amplitude limit lies a little above the 10 in
    // the message. 65896 is 65536 + 360 and would turn into the allowed phase 360 if it were cut
    // to 16 bits. The 30-digit phase shows 24 digits and then the dots.
    const Case cases[] = {
        {"440 5 0", true, {440, 5, 0}, ""},
        {"  1320\t2   90   # the third harmonic", true, {1320, 2, 90}, ""},
        {"440 5 0\r", true, {440, 5, 0}, ""},
        {"20000 10 360", true, {20000, 10, 360}, ""},
        {"0.5 10.000001 0", true, {0.5, 10.000001, 0}, ""},
        {"1e3 +2 007", true, {1000, 2, 7}, ""},
        {"0 0 0", true, {0, 0, 0}, ""},
        {"0 5 90", true, {0, 0, 0}, ""},   // a deleting frequency clears the rest
        {"0.00001 5 90", true, {0.00001, 0, 0}, ""},
        {"0 99 400", true, {0, 0, 0}, ""},   // ... whatever they say, as at the prompt
        {"0.00001 loud -5", true, {0.00001, 0, 0}, ""},
        {"440 5", false, {}, "a wave is three values, frequency amplitude phase; this line has 2"},
        {"440 5 0 1", false, {}, "a wave is three values, frequency amplitude phase; this line has 4"},
        {"440,5,0", false, {}, "a wave is three values, frequency amplitude phase; this line has 1"},
        {"20000.01 5 0", false, {}, "the frequency \"20000.01\" is not a number from 0 to 20000"},
        {"-1 5 0", false, {}, "the frequency \"-1\" is not a number from 0 to 20000"},
        {"nan 5 0", false, {}, "the frequency \"nan\""},
        {"0x10 5 0", false, {}, "the frequency \"0x10\""},
        {"440 10.01 0", false, {}, "the amplitude \"10.01\" is not a number from 0 to 10"},
        {"440 -0.5 0", false, {}, "the amplitude \"-0.5\" is not a number from 0 to 10"},
        {"440 -1 0", false, {}, "the amplitude \"-1\""},
        {"440 inf 0", false, {}, "the amplitude \"inf\""},
        {"440 5 361", false, {}, "the phase \"361\" is not a whole number from 0 to 360"},
        {"440 5 -1", false, {}, "the phase \"-1\""},
        {"440 5 45.5", false, {}, "the phase \"45.5\""},
        {"440 5 65896", false, {}, "the phase \"65896\""},
        {"440 5 \x01\x02", false, {}, "the phase \"??\""},
        {"440 5 123456789012345678901234567890", false, {}, "the phase \"123456789012345678901234...\""},
    };
    for (const Case& c : cases) {
        SineTable table;
        fill_marked(table);
        std::string error;
        const bool good = parse_wave_table(std::string("tonweave-waves 1\n") + c.line + "\n", table, error);
        ASSERT_EQ(good, c.good) << c.line << ": " << error;
        if (good) {
            EXPECT_TRUE(same(table[0], c.entry)) << c.line;
            EXPECT_TRUE(same(table[1], SineEntry{})) << c.line << ": the entries after the file's are empty";
        } else {
            // rfind from position 0 can match only at the start, so a row may give just the
            // beginning of its message.
            EXPECT_EQ(error.rfind(std::string("line 2: ") + c.error, 0), 0u) << c.line << ": " << error;
            EXPECT_TRUE(same(table[0], SineEntry{7, 7, 7})) << c.line << ": a refused file changes nothing";
        }
    }
}

TEST(WaveTable, TheHeaderComesFirstAndNamesAVersionThisProgramReads) {
    struct Case {
        const char* text;
        const char* error;   // "" when the text is a table
    };
    const Case cases[] = {
        {"tonweave-waves 1\n", ""},
        {"\xEF\xBB\xBFtonweave-waves 1\r\n440 5 0\r\n", ""},   // a byte-order mark and Windows line ends
        {"tonweave-waves 1\r440 5 0\r",
         "line 1: the lines end in a carriage return alone (CR, as old Macs wrote them); "
         "save the table with Unix (LF) or Windows (CR LF) line ends"},
        {"# made for lesson 3\n\n   tonweave-waves 1   # version one\n440 5 0\n", ""},
        {"", "not a wave table: there is no \"tonweave-waves 1\" line"},
        {"# only a comment\n\n", "not a wave table: there is no \"tonweave-waves 1\" line"},
        {"440 5 0\n", "line 1: not a wave table: the first line must be \"tonweave-waves 1\""},
        {"\n\ntonweave-waves\n", "line 3: the header must be \"tonweave-waves 1\""},
        {"tonweave-waves 1 2\n", "line 1: the header must be \"tonweave-waves 1\""},
        {"tonweave-waves 2\n440 5 0\n",
         "line 1: version 2 of the wave-table format is newer than this tonweave, which reads version 1"},
        {"tonweave-waves one\n", "line 1: the header's version \"one\" is no version"},
        {"tonweave-waves 1\ntonweave-waves 1\n",
         "line 2: a wave is three values, frequency amplitude phase; this line has 2"},
    };
    for (const Case& c : cases) {
        SineTable table;
        std::string error;
        // Only the verdict and the message are looked at, not the table. For a good row error must
        // still be the empty string it started as.
        const bool good = parse_wave_table(c.text, table, error);
        EXPECT_EQ(good, c.error[0] == '\0') << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(WaveTable, TenWavesFitAndAnEleventhIsRefused) {
    std::string text = "tonweave-waves 1\n";
    for (int n = 1; n <= 10; ++n) text += std::to_string(100 * n) + " 1 0\n# between\n";
    SineTable table;
    std::string error;
    ASSERT_TRUE(parse_wave_table(text, table, error)) << error;
    EXPECT_EQ(table[9].frequency, 1000);
    EXPECT_FALSE(parse_wave_table(text + "1100 1 0\n", table, error));
    EXPECT_EQ(error, "line 22: more than 10 waves");
}

TEST(WaveTable, WrittenTablesKeepTheirGapsAndReadBackExactly) {
    // Entry 2 is a gap that must be written as zeros. 1e-7 fits fixed notation at seven decimals,
    // while 1e-300 would print as zero there and needs an exponent. The 1e-7 entry has no
    // amplitude or phase because reading clears them at a frequency that low, and the comparison
    // would fail.
    SineTable table{};
    table[0] = {440, 5, 0};
    table[2] = {1320.125, 0.1, 90};
    table[3] = {0.999, 10.000001, 360};
    table[4] = {1e-7, 0, 0};
    table[5] = {20000, 1e-300, 1};
    EXPECT_EQ(format_wave_table(table),
              "tonweave-waves 1\n"
              "# frequency  amplitude  phase\n"
              "440          5          0\n"
              "0            0          0\n"
              "1320.125     0.1        90\n"
              "0.999        10.000001  360\n"
              "0.0000001    0          0\n"
              "20000        1e-300     1\n");
    SineTable back;
    fill_marked(back);
    std::string error;
    ASSERT_TRUE(parse_wave_table(format_wave_table(table), back, error)) << error;
    for (int n = 0; n < SINE_COUNT; ++n) EXPECT_TRUE(same(back[n], table[n])) << "entry " << n + 1;

    const SineTable empty{};
    EXPECT_EQ(format_wave_table(empty), "tonweave-waves 1\n# frequency  amplitude  phase\n");
}

TEST(WaveLink, CarriesTheTableAsFrequencyAmplitudePhaseTriples) {
    SineTable table{};
    std::string error;
    ASSERT_TRUE(parse_wave_link("440:5:0,0:0:0,1320:2:90", table, error)) << error;
    EXPECT_TRUE(same(table[0], SineEntry{440, 5, 0}));
    EXPECT_TRUE(same(table[1], SineEntry{}));
    EXPECT_TRUE(same(table[2], SineEntry{1320, 2, 90}));
    // The gap in the middle is kept as 0:0:0, while the empty entries after the third are left
    // out.
    EXPECT_EQ(format_wave_link(table), "440:5:0,0:0:0,1320:2:90");
    EXPECT_EQ(format_wave_link(SineTable{}), "");

    struct Case {
        const char* link;
        const char* error;
    };
    // A final comma opens a second, empty wave. The eleven-wave row has no "wave N: " in front
    // because the count is checked before any wave is read.
    const Case cases[] = {
        {"", "wave 1: a wave is three values, frequency:amplitude:phase, not \"\""},
        {"440:5:0,", "wave 2: a wave is three values, frequency:amplitude:phase, not \"\""},
        {"440:5", "wave 1: a wave is three values, frequency:amplitude:phase, not \"440:5\""},
        {"440:5:0:1", "wave 1: a wave is three values, frequency:amplitude:phase, not \"440:5:0:1\""},
        {"440:5:0,880:11:0", "wave 2: the amplitude \"11\" is not a number from 0 to 10"},
        {"1:1:1,2:1:1,3:1:1,4:1:1,5:1:1,6:1:1,7:1:1,8:1:1,9:1:1,10:1:1,11:1:1", "more than 10 waves"},
    };
    for (const Case& c : cases) {
        SineTable kept;
        fill_marked(kept);
        EXPECT_FALSE(parse_wave_link(c.link, kept, error)) << c.link;
        EXPECT_EQ(error, c.error) << c.link;
        EXPECT_TRUE(same(kept[0], SineEntry{7, 7, 7})) << c.link;
    }
}

// The faults a student reads are in the program's language, the ones that
// name how a wave is written included.
TEST(WaveTable, ItsFaultsAreToldInTheLanguage) {
    struct Case {
        bool link;
        const char* text;
        const char* german;
    };
    const Case cases[] = {
        {false, "tonweave-waves 1\n440 5\n",
         "Zeile 2: eine Welle hat drei Werte, Frequenz Amplitude Phase; diese Zeile hat 2"},
        {false, "tonweave-waves 1\n1 1 1\n2 1 1\n3 1 1\n4 1 1\n5 1 1\n6 1 1\n7 1 1\n8 1 1\n9 1 1\n10 1 1\n11 1 1\n",
         "Zeile 12: mehr als 10 Wellen"},
        {true, "440:5", "Welle 1: eine Welle hat drei Werte, Frequenz:Amplitude:Phase, nicht \"440:5\""},
    };
    ASSERT_TRUE(pc::set_language("de"));
    for (const Case& c : cases) {
        SineTable table{};
        std::string error;
        EXPECT_FALSE(c.link ? parse_wave_link(c.text, table, error) : parse_wave_table(c.text, table, error)) << c.text;
        EXPECT_EQ(error, c.german);
    }
    // The parsers take no language argument, so German left on would reach later tests that expect
    // English. The loop uses EXPECT, not ASSERT, so a wrong row still gets here.
    pc::set_language("en");
}

}  // namespace
