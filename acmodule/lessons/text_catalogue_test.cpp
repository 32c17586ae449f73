/*
 * Holds the text of the lesson and demonstration pages to a fixed table that says where each
 * page's lines start in text_lines, how many there are, how wide the widest is and how far the
 * first is indented. One test compares the table with the page rows and another with the lines
 * themselves; the others check the characters used, the wording that recurs and the figures and
 * names a page must mention. All of them reach a line by its position, so an added or removed line
 * shifts the start of every later block, and the table has to change with the text. The data is
 * constant, so the tests can run in any order.
 */
#include "lessons/text_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "lessons/page_table.h"

namespace {

// The expected place and shape of one page's text. Blocks lie end to end: page 10 takes positions
// 0 to 5, so page 20 starts at 6.
struct Block {
    int16_t page;
    int16_t first;     // position of the first line in text_lines
    int16_t lines;
    int16_t longest;   // length of the widest line, which sets the panel's width
    int16_t indent;    // blanks before the first line
};

// The lesson and demonstration blocks in the order they are stored.
constexpr Block blocks[] = {
    // page, first, lines, longest, indent
    {   10,   0, 6, 55, 2},
    {   20,   6, 5, 56, 2},
    {   30,  11, 5, 56, 2},
    {   40,  16, 5, 55, 2},
    {   42,  21, 6, 48, 2},
    {   44,  27, 8, 51, 2},
    {   50,  35, 6, 56, 2},
    {   60,  41, 6, 56, 2},
    {   70,  47, 6, 55, 2},
    {   80,  53, 5, 55, 2},
    {   90,  58, 3, 54, 2},
    {   92,  61, 6, 53, 2},
    {   94,  67, 4, 54, 2},
    {  100,  71, 4, 52, 2},
    {  110,  75, 4, 54, 2},
    {  120,  79, 5, 56, 2},
    {  130,  84, 7, 56, 2},
    {  140,  91, 5, 56, 2},
    {  150,  96, 7, 55, 2},
    {  160, 103, 7, 55, 2},
    {  170, 110, 6, 56, 2},
    {  180, 116, 6, 56, 2},
    {  190, 122, 6, 56, 2},
    {  200, 128, 5, 55, 2},
    {  210, 133, 6, 55, 2},
    {  220, 139, 4, 56, 2},
    {  230, 143, 5, 56, 2},
    {  240, 148, 5, 56, 2},
    {  250, 153, 8, 56, 2},
    {  270, 161, 6, 55, 2},
    {  280, 167, 5, 56, 2},
    {  290, 172, 6, 56, 2},
    {  300, 178, 5, 55, 2},
    {  305, 183, 4, 56, 2},
    {  310, 187, 2, 54, 2},
    {10000, 189, 5, 50, 2},
    {10020, 194, 5, 56, 2},
    {10040, 199, 3, 53, 2},
    {  330, 202, 2, 50, 2},
    {11000, 204, 5, 50, 2},
    {11020, 209, 5, 56, 2},
    {11040, 214, 3, 53, 2},
    {  350, 217, 2, 50, 2},
    {12000, 219, 3, 56, 3},
    {12020, 222, 3, 51, 2},
    {  370, 225, 2, 50, 2},
    {13000, 227, 3, 56, 3},
    {13020, 230, 3, 51, 2},
    {  390, 233, 2, 50, 2},
    {  392, 235, 6, 54, 0},
    {  394, 241, 4, 55, 0},
    {  396, 245, 3, 26, 0},
    {  397, 248, 4, 45, 0},
    {  398, 252, 5, 48, 0},
    {  399, 257, 3, 24, 0},
    {  400, 260, 5, 54, 2},
    {  410, 265, 7, 55, 2},
    {  420, 272, 5, 56, 2},
    {  430, 277, 6, 56, 2},
    {  440, 283, 3, 56, 2},
    {  450, 286, 7, 57, 2},
    {  455, 293, 6, 53, 0},
    {  460, 299, 6, 55, 2},
    {  470, 305, 4, 55, 2},
    {  480, 309, 8, 56, 2},
    {  490, 317, 7, 54, 2},
    {  500, 324, 5, 55, 2},
    {  510, 329, 5, 56, 2},
    {  520, 334, 4, 55, 2},
    {  530, 338, 5, 52, 2},
    {  540, 343, 6, 55, 2},
    {  550, 349, 5, 54, 0},
    {  560, 354, 6, 56, 2},
    {  570, 360, 5, 55, 2},
    {  580, 365, 6, 56, 2},
    {  590, 371, 5, 56, 2},
    {  600, 376, 5, 55, 2},
    {  610, 381, 5, 55, 2},
    {  620, 386, 6, 56, 2},
    {  630, 392, 3, 55, 2},
    {  640, 395, 7, 56, 2},
    {  650, 402, 3, 55, 2},
    {  660, 405, 4, 53, 2},
    {  670, 409, 7, 54, 2},
    {14000, 416, 4, 55, 2},
    {14020, 420, 3, 56, 2},
    {  690, 423, 2, 50, 2},
    {15000, 425, 4, 56, 2},
    {15020, 429, 6, 56, 2},
    {  710, 435, 2, 50, 2},
    {16000, 437, 7, 56, 2},
    {16020, 444, 7, 56, 2},
    {  730, 451, 2, 50, 2},
    {  740, 453, 5, 56, 2},
    {  750, 458, 2, 55, 2},
    {  760, 460, 8, 55, 2},
};

// The end of the last block: page 760 starts at 460 and has 8 lines, so 468. It bounds the walk
// over text_lines and must follow the table when lines are added or removed.
constexpr int LESSON_LINE_COUNT = 468;

// Searches by page number and gives nullptr for a page without a block, such as 260. The result
// points into the constant table, so nobody frees it.
const Block* block_of(int16_t page) {
    for (const Block& block : blocks)
        if (block.page == page) return &block;
    return nullptr;
}

// Stops at the first character that is not a blank. The closing NUL is not one either, so an empty
// or all-blank line ends the count too.
int leading_blanks(const char* line) {
    int n = 0;
    while (line[n] == ' ') ++n;
    return n;
}

// The block as one text, lines joined by a blank, so that a figure broken
// over two lines is still found.
std::string block_text(const Block& block) {
    std::string text;
    for (int i = 0; i < block.lines; ++i) {
        const char* line = text_lines[block.first + i];
        if (i > 0) text += ' ';
        // Skipping the indent leaves just the joining blank between lines: one ending in "100" and
        // an indented one starting with "uF" still give "100 uF".
        text += line + leading_blanks(line);
    }
    return text;
}

TEST(LessonText, EveryPageRowPointsAtItsBlock) {
    for (const Block& block : blocks) {
        const PageRow* row = find_page_row(block.page);
        // A page missing from the page table ends the test here, before the null row is read. The
        // EXPECTs below let the remaining pages still be reported.
        ASSERT_NE(row, nullptr) << "page " << block.page;
        // A quiz shows its question from quiz_catalogue, so a page with a block here has to be of
        // another kind.
        EXPECT_NE(row->kind, PageKind::quiz) << "page " << block.page;
        EXPECT_EQ(row->first_line, block.first) << "page " << block.page;
        EXPECT_EQ(row->line_count, block.lines) << "page " << block.page;
    }
}

// Lengths include the leading blanks, as the table's widths do. The widest line must match
// exactly, so shortening it fails the test just as lengthening it does.
TEST(LessonText, BlocksKeepTheirIndentAndTheirWidestLine) {
    for (const Block& block : blocks) {
        int widest = 0;
        for (int i = 0; i < block.lines; ++i) {
            const char* line = text_lines[block.first + i];
            ASSERT_NE(line, nullptr) << "page " << block.page << " line " << i;
            const int length = static_cast<int>(std::strlen(line));
            widest = std::max(widest, length);
            // The lower limit also rules out an empty line inside a block. The upper one is the
            // width of the widest block, page 450 with 57.
            EXPECT_GE(length, 5) << "page " << block.page << ": \"" << line << '"';
            EXPECT_LE(length, 57) << "page " << block.page << ": \"" << line << '"';
            // The address at the foot of the last page stands indented under its text.
            const bool address = block.page == 760 && i >= block.lines - 4;
            const int indent = i == 0 ? block.indent : address ? 16 : 0;
            EXPECT_EQ(leading_blanks(line), indent) << "page " << block.page << ": \"" << line << '"';
        }
        EXPECT_EQ(widest, block.longest) << "page " << block.page;
    }
}

TEST(LessonText, LinesUseOnlyTheCourseCharactersAndNoTrailingBlanks) {
    // The marks allowed beside letters and digits, the blank included. Anything outside ASCII
    // fails, which is why units are spelled as "ohms" and "uF".
    const char* const marks = " !#'(),-./:=\"";
    // The exit legend is padded to the width of the two legend lines above it.
    const int padded = block_of(396)->first + 2;
    // Walks positions, not blocks, so no stored line up to the count escapes the check, whichever
    // page it belongs to.
    for (int position = 0; position < LESSON_LINE_COUNT; ++position) {
        const char* line = text_lines[position];
        ASSERT_NE(line, nullptr) << position;
        for (const char* c = line; *c != '\0'; ++c) {
            // Plain ranges are used, so the outcome does not depend on the locale as isalpha
            // would.
            const bool letter_or_digit = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') ||
                                         (*c >= '0' && *c <= '9');
            EXPECT_TRUE(letter_or_digit || std::strchr(marks, *c) != nullptr)
                << "position " << position << ": '" << *c << "' in \"" << line << '"';
        }
        const size_t length = std::strlen(line);
        if (position != padded) {
            EXPECT_NE(line[length - 1], ' ') << "position " << position << ": \"" << line << '"';
        }
    }
    // The one line excused from the trailing blank rule is compared whole instead, so its padding
    // stays as wide as the 26 characters of "F1 increases the frequency".
    EXPECT_STREQ(text_lines[padded], "F10 exits                 ");
}

TEST(LessonText, FeedbackAndKeyLegendsStandWordForWord) {
    // These seven blocks have the same shape in the table: two lines, the widest 50 characters,
    // indent 2. The two blanks that open the expected string are that indent.
    for (int16_t page : {330, 350, 370, 390, 690, 710, 730}) {
        const Block* block = block_of(page);
        ASSERT_NE(block, nullptr) << page;
        EXPECT_STREQ(text_lines[block->first], "  Congratulations!  You have answered the question")
            << page;
        EXPECT_STREQ(text_lines[block->first + 1], "correctly.") << page;
    }

    const Block* capacitor = block_of(396);
    EXPECT_STREQ(text_lines[capacitor->first], "F1 increases the frequency");
    EXPECT_STREQ(text_lines[capacitor->first + 1], "F2 decreases the frequency");
    const Block* inductor = block_of(399);
    // This legend has its own wording, with a colon after each key, and its last line is not
    // padded. The comparison is exact, so the two legends cannot be made alike without changing
    // this test.
    EXPECT_STREQ(text_lines[inductor->first], "F1 : increases frequency");
    EXPECT_STREQ(text_lines[inductor->first + 1], "F2 : decrease frequency");
    EXPECT_STREQ(text_lines[inductor->first + 2], "F10 : exits");

    // The two blanks after the full stop belong to the text looked for.
    const std::string opening = "You have chosen an incorrect answer.  ";
    for (int16_t page : {10000, 10020, 10040, 11000, 11020, 11040, 12000, 12020, 13000, 13020,
                         14000, 14020, 15000, 15020, 16000, 16020}) {
        const Block* block = block_of(page);
        ASSERT_NE(block, nullptr) << page;
        const std::string line = text_lines[block->first];
        // The indent comes from the table because it differs: pages 12000 and 13000 have 3 blanks,
        // the others 2, which makes the prefix 41 or 40 characters long.
        const std::string prefix = std::string(static_cast<size_t>(block->indent), ' ') + opening;
        // Something has to follow the opening on the same line, so that the character read after
        // the prefix below is a real one.
        ASSERT_GT(line.size(), prefix.size()) << page;
        EXPECT_EQ(line.substr(0, prefix.size()), prefix) << page;
        // Together with the two blanks in the prefix this asks for exactly two between the
        // sentences.
        EXPECT_NE(line[prefix.size()], ' ') << page << ": \"" << line << '"';
    }
}

// What a page must say because its picture, a quiz or another page repeats it.
struct Mention {
    int16_t page;
    const char* text;
};

// Figures here hang together across pages. The 100 uF and 4 ohms of page 140 give 1.59 ohms at
// 1000 Hz on page 170, and 4 / (4 + 1.59) is the 0.72 there, leaving 0.28. A new value on one page
// means new ones on the others.
constexpr Mention mentions[] = {
    {10, "KOV"}, {10, "Ohmicor"}, {10, "third module"},
    {40, "100 ohms"},
    {50, "condenser"},
    {60, "impedance"},
    {80, "microfarads"}, {80, "picofarads"},
    {110, "millihenries"},
    {140, "100 uF"}, {140, "4 ohms"},
    {150, "0 Hz"}, {150, "open circuit"},
    {160, "100 Hz"}, {160, "15.92 ohms"}, {160, "0.2 times"}, {160, "0.8 times"},
    {170, "1000 Hz"}, {170, "1.59 ohms"}, {170, "0.72 times"}, {170, "0.28 times"},
    {180, "10,000 Hz"}, {180, ".1592 ohms"}, {180, "0.96 times"}, {180, "0.04 times"},
    {180, "short circuit"},
    {190, "4-ohm"},
    {210, "high-pass"},
    {230, "low-pass"},
    {240, "half of the input voltage"},
    {250, "P = I x E"}, {250, "quarter"},
    {290, "half"},
    {300, "2.6038"}, {300, "15.162"},
    {305, "half-power"}, {305, "0.707"},
    {10000, "3.18 ohms"}, {10000, "0.00005"},
    {10020, "millionth"}, {10020, "0.000002"},
    {11000, "12.57 ohms"}, {11000, "0.002"},
    {11020, "thousandth"}, {11020, "0.0005"},
    {394, "F1"}, {394, "F2"},
    {398, "F1"}, {398, "F2"}, {398, "Z"},
    {410, "potentiometer"},
    {450, "bandpass filter"},
    {480, "Fourier"},
    {490, "440 Hz"},
    {500, "440 Hz"}, {500, "880 Hz"}, {500, "1320 Hz"},
    {520, "880"}, {520, "1760"}, {520, "1320"}, {520, "2200"},
    {540, "tonweave"},
    {550, "tonweave"}, {550, "synthesis"},
    {580, "80-100 Hz"}, {580, "1000-1020 Hz"},
    {590, "50-100 Hz"}, {590, "1000-2000 Hz"},
    {610, "RTA"},
    {660, "tonweave"},
    {14000, "4th"}, {14000, "3rd"}, {14000, "4800 Hz"},
    {14020, "nth harmonic"},
    {740, "KOV"}, {740, "Ohmicor"}, {740, "module 3"},
    {760, "KOV"},
};

TEST(LessonText, PagesCarryTheFiguresAndNamesTheyTeach) {
    for (const Mention& mention : mentions) {
        const Block* block = block_of(mention.page);
        ASSERT_NE(block, nullptr) << mention.page;
        // Looks for the phrase anywhere in the joined block, with upper and lower case kept apart.
        // A missing phrase is reported and the loop goes on, so one run lists them all.
        EXPECT_NE(block_text(*block).find(mention.text), std::string::npos)
            << "page " << mention.page << " lacks \"" << mention.text << '"';
    }
}

}  // namespace
