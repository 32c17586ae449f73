#include "lessons/lesson_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "demos/sweep_demo.h"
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

// The capacitor sweep's legend lines its exit key up with the two lines
// above it, so its last line keeps its blanks.
bool padded_line(int16_t page, int16_t line) {
    const PageRow* row = find_page_row(page);
    return row && row->sweep == &capacitor_sweep && line == 2;
}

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

// Each page's text keeps the course's layout whatever its words: the first
// line may have a paragraph indent of up to three blanks, the lines after it
// stand flush left, save a block of lines indented alike at the end (the
// address on the last page).  How wide the lines may be, the panel test
// below says.
TEST(LessonText, EveryPageKeepsTheCoursesLayout) {
    for (const PageText& text : lesson_texts) {
        SCOPED_TRACE("page " + std::to_string(text.page));
        const int16_t count = lines_in(text.lines);
        EXPECT_LE(leading_blanks(text.lines[0]), 3) << '"' << text.lines[0] << '"';
        int block_indent = 0;
        for (int16_t i = 1; i < count; ++i) {
            const char* line = text.lines[i];
            const int indent = leading_blanks(line);
            if (block_indent == 0 && indent > 0) block_indent = indent;
            EXPECT_EQ(indent, block_indent) << '"' << line << '"';
        }
    }
}

std::vector<std::string> lines_of(int16_t page) {
    const PageText* text = find_page_text(page);
    if (!text) return {};
    return std::vector<std::string>(text->lines, text->lines + lines_in(text->lines));
}

// The answer feedback and the key legends are interface text, word for
// word: the page a right answer leads to congratulates, the page a wrong
// one leads to says so first, and each sweep's legend names its keys.
TEST(LessonText, FeedbackAndKeyLegendsStandWordForWord) {
    const std::string opening = "You have chosen an incorrect answer.  ";
    for (const PageRow& row : page_table) {
        if (row.kind == PageKind::quiz) {
            const std::vector<std::string> right = lines_of(row.next);
            ASSERT_GE(right.size(), 2u) << "page " << row.next;
            EXPECT_EQ(right[0], "  Congratulations!  You have answered the question") << row.next;
            EXPECT_EQ(right[1], "correctly.") << row.next;
            const std::vector<std::string> wrong = lines_of(row.next_if_wrong);
            ASSERT_FALSE(wrong.empty()) << "page " << row.next_if_wrong;
            const std::string& first = wrong[0];
            const std::string prefix = std::string(static_cast<size_t>(leading_blanks(first.c_str())), ' ') + opening;
            ASSERT_GT(first.size(), prefix.size()) << row.next_if_wrong;
            EXPECT_EQ(first.substr(0, prefix.size()), prefix) << row.next_if_wrong;
            EXPECT_NE(first[prefix.size()], ' ') << row.next_if_wrong << ": \"" << first << '"';
        }
        if (row.sweep == &capacitor_sweep) {
            EXPECT_EQ(lines_of(row.page), (std::vector<std::string>{"F1 increases the frequency",
                                                                    "F2 decreases the frequency",
                                                                    "F10 exits                 "}));
        }
        if (row.sweep == &inductor_sweep) {
            EXPECT_EQ(lines_of(row.page), (std::vector<std::string>{"F1 : increases frequency",
                                                                    "F2 : decrease frequency", "F10 : exits"}));
        }
    }
}

// The panel of every page, with its shadow, lies inside the frame area in
// every display mode, in the lesson text's size class.  A line too wide for
// its panel is named with its page, number, text and width, so an author
// sees at once which line to break.
class LessonPanels : public PageScreen {};

TEST_F(LessonPanels, EveryPanelFitsTheFrameInEveryMode) {
    for (int16_t mode : PAGE_MODES) {
        use_start_screen(mode);
        const double units_per_pixel = 800.0 / pc::video_config().width;
        for (const PageText& text : lesson_texts) {
            const PageRow* row = find_page_row(text.page);
            ASSERT_NE(row, nullptr) << text.page;
            const int16_t count = lines_in(text.lines);
            int16_t left = row->panel_x, top = row->top_y, right = 0, bottom = 0;
            measure_text_block(text.lines, static_cast<int16_t>(count + 1), left, top, right, bottom);
            SCOPED_TRACE("page " + std::to_string(text.page) + " in " + mode_name(mode));
            EXPECT_GE(left - 10, 20);   // the shadow lies 10 units left and below
            EXPECT_LE(top, 570);
            EXPECT_GE(bottom - 10, 20);
            // The panel ends 10 units right of its widest line, at x 780 at most.
            const int widest = 780 - 10 - row->panel_x;
            for (int16_t k = 0; k < count; ++k) {
                const int width = static_cast<int>(pc::text_extent(text.lines[k]) * units_per_pixel);
                EXPECT_LE(width, widest) << "page " << text.page << ", line " << k + 1 << " \""
                                         << text.lines[k] << "\" is " << width << " units wide; "
                                         << widest << " fit beside x " << row->panel_x << " in "
                                         << mode_name(mode);
            }
        }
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
    {240, "half of the input voltage"}, {240, "400 Hz"},
    {250, "P = I x E"}, {250, "quarter"},
    {290, "half"},
    {300, "2.6038"}, {300, "15.162"},
    {305, "half-power"}, {305, "0.707"}, {305, "Zc = R"}, {305, "2 x Pi x R x C"},
    {10000, "3.18 ohms"}, {10000, "0.00005"},
    {10020, "millionth"}, {10020, "0.000002"}, {10020, "397"},
    {11000, "12.57 ohms"}, {11000, "0.002"},
    {11020, "thousandth"}, {11020, "0.0005"},
    {394, "F1"}, {394, "F2"},
    {398, "F1"}, {398, "F2"}, {398, "Z"},
    {410, "potentiometer"}, {410, "rheostat"},
    {450, "bandpass filter"},
    {480, "Fourier"},
    {490, "440 Hz"},
    {500, "440 Hz"}, {500, "880 Hz"}, {500, "1320 Hz"},
    {520, "880"}, {520, "1760"}, {520, "1320"}, {520, "2200"},
    {540, "tonweave"},
    {550, "tonweave"}, {550, "synthesis"},
    {560, "equal energy in every octave"},
    {570, "similar"},
    {580, "80 to 100 Hz"}, {580, "1000 to 1020 Hz"}, {580, "equal energy at each frequency"},
    {590, "50 to 100 Hz"}, {590, "1000 to 2000 Hz"},
    {610, "RTA"}, {610, "equal energy in every octave"},
    {660, "tonweave"},
    {670, "more than one right answer"}, {670, "F10"},
    {14000, "4th"}, {14000, "3rd"}, {14000, "4800 Hz"},
    {14020, "nth harmonic"},
    {740, "KOV"}, {740, "Ohmicor"}, {740, "module 3"},
    {760, "KOV"},
};

TEST(LessonText, PagesCarryTheFiguresAndNamesTheyTeach) {
    for (const Mention& mention : mentions) {
        // A page taken out of the course takes its mentions with it.
        if (!find_page_row(mention.page)) continue;
        const std::string text = page_text(mention.page);
        ASSERT_FALSE(text.empty()) << mention.page;
        EXPECT_NE(text.find(mention.text), std::string::npos)
            << "page " << mention.page << " lacks \"" << mention.text << '"';
    }
}

}  // namespace
