#include "lessons/lesson_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "draw/panels.h"
#include "lessons/page_table.h"
#include "lessons/page_test_support.h"
#include "quiz/quiz_catalogue.h"

namespace {

int leading_blanks(const char* line) {
    int n = 0;
    while (line[n] == ' ') ++n;
    return n;
}

// The block as one text, lines joined by a blank, so that a figure broken
// over two lines is still found.
std::string page_text(int16_t page) {
    const PageText* text = find_page_text(page);
    if (!text) return "";
    std::string joined;
    for (int16_t i = 0; i < lines_in(text->lines); ++i) {
        if (i > 0) joined += ' ';
        joined += text->lines[i] + leading_blanks(text->lines[i]);
    }
    return joined;
}

// The legend of a demonstration lines its exit key up with the two lines
// above it, so its last line keeps its blanks.
bool padded_line(int16_t page, int16_t line) { return page == 396 && line == 2; }

TEST(LessonText, LinesUseOnlyTheCourseCharactersAndNoTrailingBlanks) {
    const char* const marks = " !#'(),-./:=\"";
    for (const PageText& text : lesson_texts) {
        const int16_t count = lines_in(text.lines);
        EXPECT_GT(count, 0) << "page " << text.page << " has no text";
        for (int16_t k = 0; k < count; ++k) {
            const char* line = text.lines[k];
            const size_t length = std::strlen(line);
            ASSERT_GT(length, 0u) << "page " << text.page << " line " << k;
            for (const char* c = line; *c != '\0'; ++c) {
                const bool letter_or_digit = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') ||
                                             (*c >= '0' && *c <= '9');
                EXPECT_TRUE(letter_or_digit || std::strchr(marks, *c) != nullptr)
                    << "page " << text.page << ": '" << *c << "' in \"" << line << '"';
            }
            EXPECT_EQ(line[length - 1] == ' ', padded_line(text.page, k))
                << "page " << text.page << ": \"" << line << '"';
        }
    }
}

// Each page's text keeps its shape whatever its words: the number of lines,
// the length of the widest line (which sets the panel's width) and the
// blanks before the first line.
struct Layout {
    int16_t page;
    int16_t lines;
    int16_t longest;
    int16_t indent;
};

constexpr Layout layouts[] = {
    {   10, 6, 55, 2}, {   20, 5, 56, 2}, {   30, 5, 56, 2}, {   40, 5, 55, 2}, {   42, 6, 48, 2},
    {   44, 8, 51, 2}, {   50, 6, 56, 2}, {   60, 6, 56, 2}, {   70, 6, 55, 2}, {   80, 5, 55, 2},
    {   90, 3, 54, 2}, {   92, 6, 53, 2}, {   94, 4, 54, 2}, {  100, 4, 52, 2}, {  110, 4, 54, 2},
    {  120, 5, 56, 2}, {  130, 7, 56, 2}, {  140, 5, 56, 2}, {  150, 7, 55, 2}, {  160, 7, 55, 2},
    {  170, 6, 56, 2}, {  180, 6, 56, 2}, {  190, 6, 56, 2}, {  200, 5, 55, 2}, {  210, 6, 55, 2},
    {  220, 4, 56, 2}, {  230, 5, 56, 2}, {  240, 5, 56, 2}, {  250, 8, 56, 2}, {  270, 6, 55, 2},
    {  280, 5, 56, 2}, {  290, 6, 56, 2}, {  300, 5, 55, 2}, {  305, 4, 56, 2}, {  310, 2, 54, 2},
    {10000, 5, 50, 2}, {10020, 5, 56, 2}, {10040, 3, 53, 2}, {  330, 2, 50, 2}, {11000, 5, 50, 2},
    {11020, 5, 56, 2}, {11040, 3, 53, 2}, {  350, 2, 50, 2}, {12000, 3, 56, 3}, {12020, 3, 51, 2},
    {  370, 2, 50, 2}, {13000, 3, 56, 3}, {13020, 3, 51, 2}, {  390, 2, 50, 2}, {  392, 6, 54, 0},
    {  394, 4, 55, 0}, {  396, 3, 26, 0}, {  397, 4, 45, 0}, {  398, 5, 48, 0}, {  399, 3, 24, 0},
    {  400, 5, 54, 2}, {  410, 7, 55, 2}, {  420, 5, 56, 2}, {  430, 6, 56, 2}, {  440, 3, 56, 2},
    {  450, 7, 57, 2}, {  455, 6, 53, 0}, {  460, 6, 55, 2}, {  470, 4, 55, 2}, {  480, 8, 56, 2},
    {  490, 7, 54, 2}, {  500, 5, 55, 2}, {  510, 5, 56, 2}, {  520, 4, 55, 2}, {  530, 5, 52, 2},
    {  540, 6, 55, 2}, {  550, 5, 54, 0}, {  560, 6, 56, 2}, {  570, 5, 55, 2}, {  580, 6, 56, 2},
    {  590, 5, 56, 2}, {  600, 5, 55, 2}, {  610, 5, 55, 2}, {  620, 6, 56, 2}, {  630, 3, 55, 2},
    {  640, 7, 56, 2}, {  650, 3, 55, 2}, {  660, 4, 53, 2}, {  670, 7, 54, 2}, {14000, 4, 55, 2},
    {14020, 3, 56, 2}, {  690, 2, 50, 2}, {15000, 4, 56, 2}, {15020, 6, 56, 2}, {  710, 2, 50, 2},
    {16000, 7, 56, 2}, {16020, 7, 56, 2}, {  730, 2, 50, 2}, {  740, 5, 56, 2}, {  750, 2, 55, 2},
    {  760, 8, 55, 2},
};

TEST(LessonText, EveryPageKeepsItsLineCountWidestLineAndIndent) {
    ASSERT_EQ(std::size(layouts), lesson_texts.size());
    for (const Layout& layout : layouts) {
        const PageText* text = find_page_text(layout.page);
        ASSERT_NE(text, nullptr) << layout.page;
        const int16_t count = lines_in(text->lines);
        EXPECT_EQ(count, layout.lines) << "page " << layout.page;
        int widest = 0;
        for (int16_t i = 0; i < count; ++i) {
            const char* line = text->lines[i];
            widest = std::max(widest, static_cast<int>(std::strlen(line)));
            // The address at the foot of the last page stands indented under its text.
            const bool address = layout.page == 760 && i >= count - 4;
            const int indent = i == 0 ? layout.indent : address ? 16 : 0;
            EXPECT_EQ(leading_blanks(line), indent) << "page " << layout.page << ": \"" << line << '"';
        }
        EXPECT_EQ(widest, layout.longest) << "page " << layout.page;
    }
}

// The answer feedback and the key legends are interface text, word for word.
TEST(LessonText, FeedbackAndKeyLegendsStandWordForWord) {
    const auto line = [](int16_t page, int16_t i) -> std::string {
        const PageText* text = find_page_text(page);
        return text && i < lines_in(text->lines) ? text->lines[i] : "";
    };
    for (int16_t page : {330, 350, 370, 390, 690, 710, 730}) {
        EXPECT_EQ(line(page, 0), "  Congratulations!  You have answered the question") << page;
        EXPECT_EQ(line(page, 1), "correctly.") << page;
    }
    EXPECT_EQ(line(396, 0), "F1 increases the frequency");
    EXPECT_EQ(line(396, 1), "F2 decreases the frequency");
    EXPECT_EQ(line(396, 2), "F10 exits                 ");
    EXPECT_EQ(line(399, 0), "F1 : increases frequency");
    EXPECT_EQ(line(399, 1), "F2 : decrease frequency");
    EXPECT_EQ(line(399, 2), "F10 : exits");

    const std::string opening = "You have chosen an incorrect answer.  ";
    for (const Layout& layout : layouts) {
        if (layout.page < 10000) continue;
        const std::string first = line(layout.page, 0);
        const std::string prefix = std::string(static_cast<size_t>(layout.indent), ' ') + opening;
        ASSERT_GT(first.size(), prefix.size()) << layout.page;
        EXPECT_EQ(first.substr(0, prefix.size()), prefix) << layout.page;
        EXPECT_NE(first[prefix.size()], ' ') << layout.page << ": \"" << first << '"';
    }
}

// The panel of every page, with its shadow, lies inside the frame area in
// every display mode, in the lesson text's size class.
class LessonPanels : public PageScreen {};

TEST_F(LessonPanels, EveryPanelFitsTheFrameInEveryMode) {
    for (int16_t mode : {6, 8, 16, 18}) {
        use_start_screen(mode);
        for (const PageText& text : lesson_texts) {
            const PageRow* row = find_page_row(text.page);
            ASSERT_NE(row, nullptr) << text.page;
            int16_t left = row->panel_x, top = row->top_y, right = 0, bottom = 0;
            measure_text_block(text.lines, static_cast<int16_t>(lines_in(text.lines) + 1), left, top,
                               right, bottom);
            SCOPED_TRACE("page " + std::to_string(text.page) + " in mode " + std::to_string(mode));
            EXPECT_GE(left - 10, 20);   // the shadow lies 10 units left and below
            EXPECT_LE(top, 570);
            EXPECT_LE(right, 780);
            EXPECT_GE(bottom - 10, 20);
        }
    }
}

// The pages a quiz leads to say which way the answer went.
TEST(LessonText, QuizzesLeadToPagesThatSayRightOrWrong) {
    for (const PageRow& row : page_table) {
        if (row.kind != PageKind::quiz) continue;
        EXPECT_NE(page_text(row.next).find("Congratulations!"), std::string::npos)
            << "right answer of " << row.page << " on page " << row.next;
        EXPECT_NE(page_text(row.next_if_wrong).find("You have chosen an incorrect answer."),
                  std::string::npos)
            << "wrong answer of " << row.page << " on page " << row.next_if_wrong;
    }
}

// A demonstration's text is its key legend.
TEST(LessonText, DemonstrationsShowTheirKeys) {
    for (const PageRow& row : page_table) {
        if (row.kind != PageKind::demonstration) continue;
        const std::string legend = page_text(row.page);
        for (const char* key : {"F1 ", "F2 ", "F10 "})
            EXPECT_NE(legend.find(key), std::string::npos) << "page " << row.page << " lacks " << key;
    }
}

// What a page must say because its picture, a quiz or another page repeats it.
struct Mention {
    int16_t page;
    const char* text;
};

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
    {170, "1000 Hz"}, {170, "1.592 ohms"}, {170, "0.72 times"}, {170, "0.28 times"},
    {180, "10,000 Hz"}, {180, "0.1592 ohms"}, {180, "0.96 times"}, {180, "0.04 times"},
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
    {570, "similar"},
    {580, "80 to 100 Hz"}, {580, "1000 to 1020 Hz"}, {580, "equal energy at each frequency"},
    {590, "50 to 100 Hz"}, {590, "1000 to 2000 Hz"},
    {610, "RTA"},
    {660, "tonweave"},
    {670, "more than one right answer"}, {670, "F10"},
    {14000, "4th"}, {14000, "3rd"}, {14000, "4800 Hz"},
    {14020, "nth harmonic"},
    {740, "KOV"}, {740, "Ohmicor"}, {740, "module 3"},
    {760, "KOV"},
};

TEST(LessonText, PagesCarryTheFiguresAndNamesTheyTeach) {
    for (const Mention& mention : mentions) {
        const std::string text = page_text(mention.page);
        ASSERT_FALSE(text.empty()) << mention.page;
        EXPECT_NE(text.find(mention.text), std::string::npos)
            << "page " << mention.page << " lacks \"" << mention.text << '"';
    }
}

}  // namespace
