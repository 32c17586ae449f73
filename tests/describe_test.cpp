// --describe on the built programs: each screen said in words on standard
// output, with the values the screen shows, and nothing without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "course_model.h"
#include "course_run.h"

namespace {

// Splits at newlines and keeps blank lines inside the text as empty strings, which the tonweave
// table below counts on. A newline at the very end adds no extra element, and empty text gives an
// empty vector.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What the run wrote to standard output, as lines; the trace is kept apart in run.trace, so the
// two can be compared.
std::vector<std::string> said(const course::CourseRun& course) { return lines_of(course.run.out); }

// The lines said from the heading of `page` to the next heading.
std::vector<std::string> page_said(const std::vector<std::string>& lines, int page) {
    // Blank lines and the headings themselves are left out. If the page is shown more than once,
    // the lines of all its showings are joined in order; if it is never shown, the result is
    // empty.
    std::vector<std::string> part;
    bool in_page = false;
    for (const std::string& line : lines) {
        // The whole line is compared, so a search for page 32 does not take in page 320. A line
        // that starts with "Page " always counts as a heading, which ends the part before it.
        if (line.rfind("Page ", 0) == 0) in_page = line == "Page " + std::to_string(page);
        else if (in_page && !line.empty()) part.push_back(line);
    }
    return part;
}

// Strips blanks only, not tabs. Text that is empty or all blanks must be caught through start,
// because substr throws when it is given npos as its position.
std::string trimmed(const std::string& text) {
    const size_t start = text.find_first_not_of(' ');
    const size_t end = text.find_last_not_of(' ');
    return start == std::string::npos ? "" : text.substr(start, end - start + 1);
}

// The text between the first quote and the last character of the line, which has to be the closing
// quote. For text 5 7 "0.3" the quote is at 9 and the size is 14, so 14 - 9 - 2 = 3 characters are
// taken.
std::string traced_text(const std::string& line) {
    const size_t quote = line.find('"');
    return line.substr(quote + 1, line.size() - quote - 2);
}

TEST(Describe, APageIsItsHeadingItsParagraphsItsPictureAndItsKeys) {
    const course::CourseRun course = course::run_course(140, "<ESC>", {"--describe"});
    // The complete output is compared, not just page_said's part, so a line too many before or
    // after the page fails as well.
    EXPECT_EQ(said(course),
              (std::vector<std::string>{
                  "Page 140",
                  "Now we give the parts values: a capacitor of 100 uF and a resistor of 4 ohms, about the impedance "
                  "of a small speaker. With these values we can work out how the voltage E divides at a few "
                  "frequencies, starting at the lowest of all.",
                  "Picture: A source E of frequency f drives a resistor of 4 ohms and a capacitor of 100 uF in "
                  "series. Vr is the voltage across the resistor, Vc the voltage across the capacitor.",
                  "F10 Continues...ESC Halts...",
              }));
}

// The choices are said with their keys; a marked one is said again each
// time its mark changes; the page after F10 says whether it was right.
TEST(Describe, AQuizSaysItsChoicesTheirMarksAndThenTheVerdict) {
    // F2 goes on, F3 goes on and F2 goes off again, so F10 submits F3 alone. That is the right
    // choice: 1 / (2 x Pi x 1000 x 0.00005) is about 3.18 ohms.
    const course::CourseRun course = course::run_course(320, "<F2><F3><F2><F10><ESC>", {"--describe"});
    const std::vector<std::string> lines = said(course);
    EXPECT_EQ(page_said(lines, 320),
              (std::vector<std::string>{
                  "What is the impedance of a 50 microfarad capacitor at 1000 hz? (Zc = 1 / (2 x Pi x f x C))",
                  "Choice F1: 0.003 ohms (not marked)",
                  "Choice F2: 0.31 ohms (not marked)",
                  "Choice F3: 3.18 ohms (not marked)",
                  "Choice F4: 31.8 ohms (not marked)",
                  "Choice F5: 314 ohms (not marked)",
                  "Select your answer(s), then press F10...",
                  "Choice F2: 0.31 ohms (marked)",
                  "Choice F3: 3.18 ohms (marked)",
                  "Choice F2: 0.31 ohms (not marked)",
              }));
    // The verdict belongs to the page that F10 leads to, so it comes under the heading of 330 and
    // not among the lines of 320.
    const std::vector<std::string> next = page_said(lines, 330);
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front(), "Congratulations! You have answered the question correctly.");
}

// After each step the frequency, the voltmeter's reading and the impedance
// are said as the status line, the meter and the readout show them, also
// at the end of the range, where a step leaves them as they were.
TEST(Describe, EachSweepStepSaysTheReadingsTheScreenShows) {
    for (const model::Page& page : model::pages()) {
        if (page.kind != model::Kind::demonstration) continue;
        SCOPED_TRACE(page.page);
        // Two steps up and thirteen down make 15 steps, enough to reach the lowest frequency and
        // press F2 once more there. F10 then leaves the page, and its dispatch ends the events
        // read below.
        const course::CourseRun course =
            course::run_course(page.page, "<F1><F1><F2>" + course::repeat("<F2>", 12) + "<F10><ESC>", {"--describe"});
        // The expected sentences are put together from the trace of the same run, so no frequency
        // or reading has to be written down here for each page.
        std::vector<std::string> shown;
        std::string meter;
        std::string impedance;
        for (const std::string& line : course::page_events(course.run, page.page)) {
            // The pattern has to match the whole line: a drawn text that is nothing but a number
            // with one decimal is the meter's reading.
            if (std::regex_match(line, std::regex(R"(text \d+ \d+ "\d+\.\d")"))) meter = traced_text(line);
            if (line.find("\"Z = ") != std::string::npos) impedance = trimmed(traced_text(line).substr(3));
            // The status line closes a step: it is joined with the latest meter and impedance seen
            // before it, so the trace must hold those two first.
            if (line.rfind("cells 1 1 \"Frequency = ", 0) == 0) {
                const std::string status = traced_text(line);
                // Cuts the 11 characters of "Frequency =" from the front and the last 4 from the
                // end, then the blanks around the number.
                const std::string hertz = trimmed(status.substr(11, status.size() - 11 - 4));
                shown.push_back("Frequency = " + hertz + " Hz; the voltmeter reads " + meter + "; Z = " + impedance +
                                " ohms.");
            }
        }
        // One status line for each key, none for the page's first drawing. It has to be an ASSERT,
        // as the next check indexes up to 14.
        ASSERT_EQ(shown.size(), 15u);
        EXPECT_EQ(shown[13], shown[14]) << "the last step down stays at the bottom";
        std::vector<std::string> readings;
        // The page's paragraphs, picture and keys are said under the same heading, so only the
        // sentences of the steps are picked out.
        for (const std::string& line : page_said(said(course), page.page))
            if (line.rfind("Frequency = ", 0) == 0) readings.push_back(line);
        EXPECT_EQ(readings, shown);
        // Reading 0 follows the first F1, reading 1 the second and reading 2 the first F2, which
        // undoes the second F1.
        EXPECT_EQ(readings[0], readings[2]) << "one step up and one down come back";
    }
}

TEST(Describe, WithoutTheOptionNothingIsSaid) {
    // Marking and submitting a quiz would give plenty to say, so empty output here shows that the
    // option alone turns the words on.
    const course::CourseRun course = course::run_course(320, "<F2><F10><ESC>");
    EXPECT_EQ(course.run.out, "");
}

TEST(Describe, TheCourseShellPassesItOn) {
    const std::string work = make_temp_dir("describe-shell");
    // The cd makes the relative state folder and both output files land in the test's own folder.
    // The time limit ends a hanging shell, which then gives a nonzero status instead of blocking
    // the tests.
    const std::string command = "cd '" + work + "' && timeout -s KILL 120 '" + source_path("shell/course-shell") +
                                "' --acmodule='" + program_path("acmodule") + "' --tag='" + ACMODULE_LAUNCH_TAG +
                                "' --state=state --headless --describe --keys='<ESC>' </dev/null >out.txt 2>err.txt";
    ASSERT_EQ(std::system(command.c_str()), 0) << read_file(work + "/err.txt");
    const std::vector<std::string> lines = lines_of(read_file(work + "/out.txt"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Page 10");
    std::filesystem::remove_all(work);
}

// tonweave's table is said as a table, each prompt as it is asked, a refusal
// with the range the value must be in, and the plot with its waves.
TEST(Describe, TonweaveSaysItsTableItsRefusalsAndItsPlot) {
    const std::string work = make_temp_dir("describe-tonweave");
    // Entry 5 is edited with one refused value before each good one: 30000 then 660, 11 then 2,
    // 400 then 45. After that 0 plots, the empty line returns to the table and 99 stops. The third
    // wave, 0:0:0, leaves entry 3 empty.
    const RunResult run = run_program("tonweave", {"--describe", "--waves=440:5:0,880:2:90,0:0:0,1320:1:0"}, work,
                                      "5\n30000\n660\n11\n2\n400\n45\n0\n\n99\n");
    std::filesystem::remove_all(work);
    const std::vector<std::string> lines = lines_of(run.out);
    // The plot names the waves in the order of their entries, so 660 Hz from entry 5 comes last.
    // One period of 440 Hz is 1000 / 440 = 2.27 ms.
    const std::vector<std::string> table = {
        "tonweave: the table of waves",
        "FREQUENCY SYNTHESIS PROGRAM",
        "Table: entry; frequency (0-20K Hz); amplitude (0-10); phase (0-360 degrees)",
        "Row: 1; 440.00 Hz; 5.00; 0 degrees",
        "Row: 2; 880.00 Hz; 2.00; 90 degrees",
        "Row: 4; 1320.00 Hz; 1.00; 0 degrees",
        "Entries 3 and 5 to 10 are empty.",
        "Which do you wish to change? (0=PLOT,22=CLEAR,99=STOP) 1-10 edits that entry.",
        "Enter Frequency # 5 (0-20K Hz, 0 empties the entry):",
        "Refused with a beep: the frequency must be a number from 0 to 20000 Hz.",
        "Enter Frequency # 5: 660.00",
        "Enter Amplitude # 5 (0-10):",
        "Refused with a beep: the amplitude must be a number from 0 to 10.",
        "Enter Amplitude # 5: 2.00",
        "Enter Phase # 5 (0-360 degrees):",
        "Refused with a beep: the phase must be a whole number from 0 to 360 degrees.",
        "Row: 5; 660.00 Hz; 2.00; 45 degrees",
        "Entries 3 and 6 to 10 are empty.",
        "Which do you wish to change? (0=PLOT,22=CLEAR,99=STOP) 1-10 edits that entry.",
        "",
        "tonweave: the plot",
        "Picture: 4 waves, 440, 880, 1320 and 660 Hz, each drawn in red, and their sum in white, in a frame with a "
        "dotted centre line; the plot spans one period of the lowest frequency, 440 Hz (2.27 ms).",
        "Press Enter to return to the table.",
    };
    // Only the beginning is compared, since the program goes on to the table after the plot. The
    // size check keeps the iterator range inside the vector.
    ASSERT_GE(lines.size(), table.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(table.size())), table);
}

// In German every word is German: the heading, the pictures, the choices
// and their marks, the table's heads and rows; the numbers said in a
// sentence take a decimal comma, those of the table stay as typed.
TEST(Describe, AGermanRunSaysItsOwnWordsForEveryKindOfLine) {
    // The German lines are searched directly, because page_said knows only the English heading.
    const std::vector<std::string> quiz = said(course::run_course(320, "<F2><ESC>", {"--describe", "--language=de"}));
    ASSERT_FALSE(quiz.empty());
    EXPECT_EQ(quiz.front(), "Seite 320");
    for (const char* line : {"Antwort F1: 0,003 Ohm (nicht angekreuzt)", "Antwort F2: 0,31 Ohm (angekreuzt)"})
        EXPECT_NE(std::find(quiz.begin(), quiz.end(), line), quiz.end()) << line;

    const std::vector<std::string> sweep = said(course::run_course(396, "<F1><ESC>", {"--describe", "--language=de"}));
    ASSERT_FALSE(sweep.empty());
    EXPECT_EQ(sweep.front(), "Seite 396");
    EXPECT_NE(std::find(sweep.begin(), sweep.end(), "Das Voltmeter zeigt 0,0."), sweep.end());
    EXPECT_NE(std::find_if(sweep.begin(), sweep.end(), [](const std::string& l) { return l.rfind("Bild: ", 0) == 0; }),
              sweep.end());
    // The digits are left open and only the form is checked, with a comma in both readings. The
    // sentence must be the last line, so Esc may say nothing after it.
    EXPECT_TRUE(std::regex_search(sweep.back(), std::regex("^Frequenz = 2000 Hz; das Voltmeter zeigt [0-9]+,[0-9]; "
                                                          "Z = [0-9]+,[0-9] Ohm\\.$")))
        << sweep.back();

    const std::string work = make_temp_dir("describe-tonweave-de");
    // 1234.5 shows both ways of writing a number: 1234.50 in the table's row and 1234,5 in the
    // sentence about the plot.
    const RunResult run = run_program("tonweave", {"--describe", "--language=de", "--waves=440:5:0,1234.5:2:90"}, work,
                                      "0\n\n99\n");
    std::filesystem::remove_all(work);
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_GE(lines.size(), 12u) << run.out;
    EXPECT_EQ(lines[0], "tonweave: die Wellentabelle");
    EXPECT_EQ(lines[2], "Zahlen mit Dezimalpunkt eingeben: 2.5, nicht 2,5") << "a student who types a comma is told";
    EXPECT_EQ(lines[3], "Tabelle: Eintrag; Frequenz (0-20K Hz); Amplitude (0-10); Phase (0-360 Grad)");
    EXPECT_EQ(lines[5], "Zeile: 2; 1234.50 Hz; 2.00; 90 Grad") << "the table's numbers as typed";
    const auto plot = std::find(lines.begin(), lines.end(), "tonweave: die Kurvendarstellung");
    // The heading must be found and have a line after it before plot[1], the picture's sentence,
    // may be read.
    ASSERT_TRUE(plot != lines.end() && plot + 1 != lines.end()) << run.out;
    EXPECT_EQ(plot[1].rfind("Bild: 2 Wellen, 440 und 1234,5 Hz, ", 0), 0u) << plot[1];
    EXPECT_NE(plot[1].find("440 Hz (2,27 ms)."), std::string::npos) << plot[1];
}

}  // namespace
