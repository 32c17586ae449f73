#include "screen_description.h"

#include "language.h"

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
// with or without standard output: each line as its kind, its words and
// its parts between tabs.
TEST_F(ScreenDescription, KeepsTheWholeDescriptionOfEachWait) {
    EXPECT_EQ(pc::screen_description(), "");
    const std::string heading = pc::heading_line("tonweave table", "tonweave: the table of waves");
    pc::describe_screen({heading, "All ten entries are empty."});
    pc::describe_event("Refused with a beep: the phase must be a whole number from 0 to 360 degrees.");
    EXPECT_EQ(wait(), "") << "standard output only with --describe";
    EXPECT_EQ(pc::screen_description(),
              "heading\ttonweave: the table of waves\ttonweave table\nparagraph\tAll ten entries are empty.\n"
              "paragraph\tRefused with a beep: the phase must be a whole number from 0 to 360 degrees.\n");
    wait();
    EXPECT_EQ(pc::screen_description(),
              "heading\ttonweave: the table of waves\ttonweave table\nparagraph\tAll ten entries are empty.\n");
    EXPECT_EQ(pc::described_screen(), (std::vector<std::string>{heading, "All ten entries are empty."}));
}

// Each kind of line is said in the selected language natively, and keeps
// its kind and parts, the same in every language, for the browser.
TEST_F(ScreenDescription, EachKindOfLineIsSaidInTheLanguageAndKeepsItsParts) {
    struct Case {
        const char* language;
        std::string line;
        const char* kind;
        const char* said;
        std::vector<std::string> parts;
    };
    for (const char* language : {"en", "de", "es"}) {
        ASSERT_TRUE(pc::set_language(language) || std::string(language) == "en");
        const bool en = std::string(language) == "en", de = std::string(language) == "de";
        const Case cases[] = {
            {language, pc::heading_line("page 140", en ? "Page 140" : de ? "Seite 140" : "Página 140"), "heading",
             en ? "Page 140" : de ? "Seite 140" : "Página 140", {"page 140"}},
            {language, pc::picture_line("A resistor."), "picture",
             en ? "Picture: A resistor." : de ? "Bild: A resistor." : "Figura: A resistor.", {"A resistor."}},
            {language, pc::choice_line(2, "0,31 Ohm", true), "choice",
             en ? "Choice F2: 0,31 Ohm (marked)" : de ? "Antwort F2: 0,31 Ohm (angekreuzt)"
                                                    : "Opción F2: 0,31 Ohm (marcada)",
             {"F2", "marked", "0,31 Ohm",
              en ? "F2: 0,31 Ohm, marked" : de ? "F2: 0,31 Ohm, angekreuzt" : "F2: 0,31 Ohm, marcada",
              en ? "Choices" : de ? "Antwortmöglichkeiten" : "Opciones"}},
            {language, pc::choice_line(5, "314", false), "choice",
             en ? "Choice F5: 314 (not marked)" : de ? "Antwort F5: 314 (nicht angekreuzt)"
                                                  : "Opción F5: 314 (sin marcar)",
             {"F5", "not marked", "314",
              en ? "F5: 314, not marked" : de ? "F5: 314, nicht angekreuzt" : "F5: 314, sin marcar",
              en ? "Choices" : de ? "Antwortmöglichkeiten" : "Opciones"}},
            {language, pc::table_line({"a", "b c"}), "table",
             en ? "Table: a; b c" : de ? "Tabelle: a; b c" : "Tabla: a; b c", {"a", "b c"}},
            {language, pc::row_line({"1", "440 Hz"}), "row",
             en ? "Row: 1; 440 Hz" : de ? "Zeile: 1; 440 Hz" : "Fila: 1; 440 Hz", {"1", "440 Hz"}},
            {language, "Choice F2: a paragraph (marked)", "paragraph", "Choice F2: a paragraph (marked)", {}},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(pc::line_kind(c.line), c.kind) << c.language << ": " << c.said;
            EXPECT_EQ(pc::said_words(c.line), c.said) << c.language;
            EXPECT_EQ(pc::line_parts(c.line), c.parts) << c.language << ": " << c.said;
        }
        EXPECT_EQ(pc::choice_key(cases[2].line), 2);
        EXPECT_EQ(pc::choice_key(cases[6].line), 0) << "a paragraph that looks like a choice is none";
    }
    pc::set_language("en");
}

// Natively only the words are said; the browser gets the kind and parts
// too, a tab inside the words given as a blank.
TEST_F(ScreenDescription, StandardOutputSaysTheWordsAndTheBrowserTheKinds) {
    pc::describe_to_standard_output(true);
    pc::describe_screen({pc::heading_line("page 320", "Page 320"), "What is\tZ?", pc::choice_line(1, "3 ohms", false)});
    EXPECT_EQ(wait(), "Page 320\nWhat is\tZ?\nChoice F1: 3 ohms (not marked)\n");
    EXPECT_EQ(pc::screen_description(),
              "heading\tPage 320\tpage 320\nparagraph\tWhat is Z?\n"
              "choice\tChoice F1: 3 ohms (not marked)\tF1\tnot marked\t3 ohms\tF1: 3 ohms, not marked\tChoices\n");
}

}  // namespace
