// The course in another language: catalogues compiled into the programs,
// the English where a catalogue lacks a message, and the build's compiler of
// catalogues refusing what no face could show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "course_run.h"
#include "harness.h"

namespace {

using course::run_course;

bool has_line(const std::vector<std::string>& events, const std::string& line) {
    return std::find(events.begin(), events.end(), line) != events.end();
}

bool has_text(const std::vector<std::string>& events, const std::string& text) {
    for (const std::string& event : events)
        if (event.rfind("text ", 0) == 0 && event.find("\"" + text + "\"") != std::string::npos) return true;
    return false;
}

TEST(Translations, AGermanCourseShowsTheTranslatedPages) {
    const course::CourseRun course = run_course(10, "<F10><F10><ESC>", {"--language=de"});
    const std::vector<std::string> first = course::page_events(course.run, 10);
    EXPECT_TRUE(has_text(first, "  Willkommen zum dritten Modul des Ohmicor-Kurses von"));
    EXPECT_TRUE(has_line(first, "cells 1 1 \">> F10 Weiter...ESC Beenden...\""));
    EXPECT_TRUE(has_line(first, "cells 1 65 \"OKU Seite #   10\""));
    // The trace is UTF-8 whatever the face draws.
    EXPECT_TRUE(has_text(course::page_events(course.run, 20), "diesen Schaltungen blieben Spannungen und Ströme"));
    EXPECT_TRUE(has_text(course::page_events(course.run, 30), "  Das zweite Modul brachte Größen, die sich mit der"));
    EXPECT_EQ(course.cell, 30);
}

TEST(Translations, AQuizIsScoredAsInEnglishInEveryLanguage) {
    for (const char* language : {"en", "de", "es"}) {
        const course::CourseRun course =
            run_course(320, course::answer_keys(4) + "<ESC>", {std::string("--language=") + language});
        EXPECT_EQ(trace_events(course.run, "quiz"), std::vector<std::string>{"quiz 320 4 4"}) << language;
        const course::CourseRun wrong =
            run_course(320, course::answer_keys(2) + "<ESC>", {std::string("--language=") + language});
        EXPECT_EQ(trace_events(wrong.run, "quiz"), std::vector<std::string>{"quiz 320 2 4"}) << language;
        EXPECT_EQ(wrong.cell, run_course(320, course::answer_keys(2) + "<ESC>").cell) << language;
    }
    const course::CourseRun spanish = run_course(320, "<ESC>", {"--language=es"});
    EXPECT_TRUE(has_text(spanish.run.trace, "0,31 ohmios"));
}

TEST(Translations, ALanguageWithoutACatalogueSpeaksEnglishAndSaysSo) {
    // "qaa" is a code kept for local use: no catalogue will be named so.
    const course::CourseRun course = run_course(10, "<ESC>", {"--language=qaa"});
    EXPECT_TRUE(has_text(course.run.trace, "  Welcome to the third module of the Ohmicor course"));
    EXPECT_NE(course.run.err.find("no translation into qaa"), std::string::npos) << course.run.err;
}

bool has_cells(const RunResult& run, const std::string& text) {
    for (const std::string& line : run.trace)
        if (line.rfind("cells ", 0) == 0 && line.find(text) != std::string::npos) return true;
    return false;
}

// Where the language writes a decimal comma tonweave says under its title
// that numbers are typed with a point, and reads them so.
TEST(Translations, TonweaveReadsAPointInEveryLanguageAndSaysSoWhereACommaIsWritten) {
    const std::string keys = "1\n440.5\n2.5\n0\n99\n";
    const std::string dir = make_temp_dir("tonweave");
    const RunResult english = run_program("tonweave", {}, dir, keys);
    const RunResult german = run_program("tonweave", {"--language=de"}, dir, keys);
    std::filesystem::remove_all(dir);
    for (const RunResult* run : {&english, &german}) {
        EXPECT_TRUE(has_cells(*run, "\"    440.50\"")) << "440.5 read as 440.5";
        EXPECT_TRUE(has_cells(*run, "\"      2.50\""));
    }
    EXPECT_TRUE(has_cells(german, "cells 3 5 \"Zahlen mit Dezimalpunkt eingeben: 2.5, nicht 2,5\""));
    for (const std::string& line : english.trace) EXPECT_NE(line.rfind("cells 3 ", 0), 0u) << line;
}

// po_compile on a template and one catalogue in a fresh folder: its exit
// status, what it printed and the source it wrote.
struct Compiled {
    int status;
    std::string said, source;
};

const char* const TEMPLATE = R"(msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgctxt "page 10"
msgid ""
"One\n"
"Two"
msgstr ""

msgctxt "status"
msgid "Fuzzy one"
msgstr ""

msgctxt "status"
msgid "Empty one"
msgstr ""

#, c-format
msgctxt "status"
msgid "Page #%5d"
msgstr ""

msgctxt "description pic_resistor_flat"
msgid "A resistor."
msgstr ""
)";

Compiled compile(const std::string& catalogue) {
    const std::string dir = make_temp_dir("po");
    std::ofstream(dir + "/acmodule.pot") << TEMPLATE;
    std::ofstream(dir + "/fr.po") << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                  << catalogue;
    const std::string command = "'" + std::string(ACM_BUILD_DIR) + "/tools/po_compile' '" + dir +
                                "/out.cpp' '" + dir + "/acmodule.pot' '" + dir + "/fr.po' 2>&1";
    Compiled compiled;
    compiled.said = command_output(command + "; echo status $?");
    const size_t at = compiled.said.rfind("status ");
    compiled.status = std::stoi(compiled.said.substr(at + 7));
    compiled.said.erase(at);
    if (std::filesystem::exists(dir + "/out.cpp")) compiled.source = read_file(dir + "/out.cpp");
    std::filesystem::remove_all(dir);
    return compiled;
}

TEST(Translations, FuzzyEmptyAndStaleMessagesAreLeftToTheEnglish) {
    const Compiled compiled = compile(R"(msgctxt "page 10"
msgid ""
"One\n"
"Two"
msgstr ""
"Un\n"
"Deux été"

#, fuzzy
msgctxt "status"
msgid "Fuzzy one"
msgstr "Flou"

msgctxt "status"
msgid "Empty one"
msgstr ""

msgctxt "status"
msgid "Gone from the English"
msgstr "Disparu"

#, c-format
msgctxt "status"
msgid "Page #%5d"
msgstr "Situação nº%5d"
)");
    ASSERT_EQ(compiled.status, 0) << compiled.said;
    EXPECT_EQ(compiled.said, "fr: 2 of 5 messages translated, 3 shown in English\n");
    EXPECT_NE(compiled.source.find("{\"fr\","), std::string::npos);
    // The page's lines, é in the lesson faces' ISO 8859-1; ç, ã and º in the cells' code page.
    EXPECT_NE(compiled.source.find("{\"Un\", \"Deux \\351t\\351\"}"), std::string::npos) << compiled.source;
    EXPECT_NE(compiled.source.find("\"Situa\\207\\322o n\\247%5d\""), std::string::npos) << compiled.source;
    for (const char* left_out : {"Flou", "Disparu"})
        EXPECT_EQ(compiled.source.find(left_out), std::string::npos) << left_out;
}

// A description is said, not drawn: it keeps its UTF-8, letters no face
// has included.
TEST(Translations, ADescriptionKeepsItsUtf8) {
    const Compiled compiled = compile(R"(msgctxt "description pic_resistor_flat"
msgid "A resistor."
msgstr "Un résistor à 0,5 € ‒ ça marche."
)");
    ASSERT_EQ(compiled.status, 0) << compiled.said;
    EXPECT_NE(compiled.source.find("\"Un r\\303\\251sistor \\303\\240 0,5 \\342\\202\\254"), std::string::npos)
        << compiled.source;
}

// The screen said in words follows the language: the page's text from the
// lesson faces and the keys from the cell fonts, both said in UTF-8; what the
// catalogue lacks is said in English.
TEST(Translations, TheScreenIsSaidInTheLanguageShown) {
    const course::CourseRun course = run_course(10, "<F10><F10><F10><F10><ESC>", {"--language=de", "--describe"});
    const std::string& said = course.run.out;
    for (const char* line : {"Page 10\nWillkommen zum dritten Modul des Ohmicor-Kurses von KOV.",
                             "In diesen Schaltungen blieben Spannungen und Ströme konstant.",
                             "\nF10 Weiter...ESC Beenden...\n",
                             "Page 30\nDas zweite Modul brachte Größen",
                             "\nPicture: Ein Widerstand, als Zickzacklinie gezeichnet,"})
        EXPECT_NE(said.find(line), std::string::npos) << line << "\n" << said;
    EXPECT_EQ(said.find("Continues"), std::string::npos) << said;
}

// The course shell says its messages from the build's shell-messages/LANG.txt
// beside acmodule, in the language acmodule speaks; English where a language
// has no file or the locale is C.
TEST(Translations, TheCourseShellSpeaksTheLanguageAcmoduleSpeaks) {
    const std::string work = make_temp_dir("shelllanguage");
    std::filesystem::create_directories(work + "/bin/shell-messages");
    std::filesystem::create_symlink(program_path("acmodule"), work + "/bin/acmodule");
    std::filesystem::copy_file(std::filesystem::path(program_path("acmodule")).parent_path() / "course.txt",
                               work + "/bin/course.txt");
    std::ofstream(work + "/bin/shell-messages/fr.txt") << "course-shell-messages 1\n"
                                                          "You will resume at page %s.\n"
                                                          "Vous reprendrez à la page %s.\n";
    const struct {
        const char* environment;
        const char* option;
        const char* said;
    } cases[] = {
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8", "--language=fr", "Vous reprendrez à la page 20.\n"},
        {"LANGUAGE=fr:de LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8", "", "Vous reprendrez à la page 20.\n"},
        {"LANGUAGE= LC_ALL=fr_CA.UTF-8 LC_MESSAGES= LANG=", "", "Vous reprendrez à la page 20.\n"},
        {"LANGUAGE=fr LC_ALL= LC_MESSAGES= LANG=C", "", "You will resume at page 20.\n"},
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8", "--language=de", "You will resume at page 20.\n"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(work + "/student");
        const std::string said = command_output(
            "cd '" + work + "' && env " + c.environment + " '" + source_path("shell/course-shell") +
            "' --acmodule=bin/acmodule --tag='" + ACMODULE_LAUNCH_TAG + "' --state=student --headless " +
            "--keys='<F10><ESC>' " + c.option + " </dev/null 2>/dev/null");
        EXPECT_EQ(said, c.said) << c.environment << " " << c.option;
    }
    std::filesystem::remove_all(work);
}

// tools/check-translation's checker on a small catalogue with one fault of
// each kind: each is told with its page, mode, line or label and by how
// much, and each faulty page is written as it would be shown.
TEST(Translations, TheLayoutCheckFindsEachKindOfFault) {
    const std::string dir = make_temp_dir("faults");
    const std::string compiled = command_output(
        "'" + std::string(ACM_BUILD_DIR) + "/tools/po_compile' --data '" + dir + "' '" + dir + "/out.cpp' '" +
        source_path("po/acmodule.pot") + "' '" + source_path("tests/fixtures/translation-faults.po") +
        "' 2>&1; echo status $?");
    ASSERT_NE(compiled.find("translation-faults: 3 of "), std::string::npos) << compiled;
    const std::string said = command_output("'" + program_path("check_translation") + "' translation-faults '" + dir +
                                            "/pages' '" + dir + "/translation-faults.cat' 2>&1; echo status $?");
    const char* const expected[] = {
        "translation-faults page 40 every mode line 9: one line more than a page holds\n",
        "translation-faults page 40 ega line 8: the panel reaches 24 pixels too low and covers the picture\n",
        "translation-faults page 40 vga label pic_resistor_flat \"Resistance does NOT\": 10 pixels too wide, it runs into the picture\n",
        "translation-faults page 320 vga choice F5: 92 pixels too wide, it leaves the working area\n",
        "translation-faults: 9 faults; the pages are in ",
        "status 1\n",
    };
    for (const char* line : expected) EXPECT_NE(said.find(line), std::string::npos) << line << said;
    for (const char* page : {"40-cga", "40-hercules", "40-ega", "40-vga", "320-cga", "320-ega", "320-vga"})
        EXPECT_TRUE(std::filesystem::exists(dir + "/pages/" + page + ".png")) << page;
    // The English pages are not at fault: only the faulty ones are written.
    EXPECT_FALSE(std::filesystem::exists(dir + "/pages/320-hercules.png"));
    std::filesystem::remove_all(dir);
}

// tools/po_carry_labels on a catalogue begun when labels were one message
// per English text: each picture's label takes the translation its English
// had, where the catalogue has none of its own for that picture; a fuzzy old
// one is no translation; the rest of the file stays as it was, and a second
// run changes nothing.
TEST(Translations, LabelsOfAnOlderCatalogueAreCarriedToEachPicture) {
    const std::string dir = make_temp_dir("carry");
    std::ofstream(dir + "/acmodule.pot") << R"(msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#. A label of pic_a, below "Pink".
msgctxt "label pic_a"
msgid "Noise"
msgstr ""

#. The second "Noise" of pic_a.
msgctxt "label pic_a 2"
msgid "Noise"
msgstr ""

#. A label of pic_b.
msgctxt "label pic_b"
msgid "ENERGY"
msgstr ""

#. A label of pic_b.
msgctxt "label pic_b"
msgid "FREQUENCY"
msgstr ""
)";
    const std::string begun = R"(msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgctxt "status"
msgid "Page"
msgstr "Seite"

msgctxt "label"
msgid "Noise"
msgstr "Rau\"schen\""

#. Worded for this picture already.
msgctxt "label pic_a 2"
msgid "Noise"
msgstr "Rauschen, weiß"

#, fuzzy
msgctxt "label"
msgid "FREQUENCY"
msgstr "FREQUENZ"

#~ msgctxt "label"
#~ msgid "ENERGY"
#~ msgstr "ENERGIE"
)";
    std::ofstream(dir + "/xx.po") << begun;
    const std::string tool = "'" + std::string(ACM_BUILD_DIR) + "/tools/po_carry_labels' '" + dir + "/acmodule.pot' '" +
                             dir + "/xx.po' 2>&1; echo status $?";
    const std::string said = command_output(tool);
    EXPECT_NE(said.find("xx.po: 2 picture labels carried over\nstatus 0"), std::string::npos) << said;
    const std::string carried = read_file(dir + "/xx.po");
    EXPECT_EQ(carried, R"(msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgctxt "status"
msgid "Page"
msgstr "Seite"

#. A label of pic_a, below "Pink".
msgctxt "label pic_a"
msgid "Noise"
msgstr "Rau\"schen\""

#. Worded for this picture already.
msgctxt "label pic_a 2"
msgid "Noise"
msgstr "Rauschen, weiß"

#, fuzzy
msgctxt "label"
msgid "FREQUENCY"
msgstr "FREQUENZ"

#. A label of pic_b.
msgctxt "label pic_b"
msgid "ENERGY"
msgstr "ENERGIE"
)");
    EXPECT_EQ(command_output(tool), "status 0\n");
    EXPECT_EQ(read_file(dir + "/xx.po"), carried);
    std::filesystem::remove_all(dir);
}

TEST(Translations, WhatNoFaceCouldShowStopsTheBuildNamingTheMessage) {
    const struct {
        const char* context;
        const char* id;
        const char* str;
        const char* said;
    } cases[] = {
        {"status", "Empty one", "Œuvre", "'Œ' (U+0152) in the translation of \"status\" cannot be drawn by the cell fonts"},
        {"page 10", "One\\nTwo", "Un €", "'€' (U+20AC) in the translation of \"page 10\" cannot be drawn by the lesson faces"},
        {"page 10", "One\\nTwo", "Un\\tdeux", "(U+0009) in the translation of \"page 10\""},
        {"status", "Page #%5d", "Page %s", "the translation of \"status\" must have the printf conversions of the English"},
        {"status", "Empty one", "\xE9t\xE9", "the translation of \"status\" is not UTF-8"},
    };
    for (const auto& c : cases) {
        const std::string flag = std::string(c.id).find('%') != std::string::npos ? "#, c-format\n" : "";
        const Compiled compiled = compile(flag + "msgctxt \"" + c.context + "\"\nmsgid \"" + c.id +
                                          "\"\nmsgstr \"" + c.str + "\"\n");
        EXPECT_EQ(compiled.status, 1) << c.str;
        EXPECT_NE(compiled.said.find(c.said), std::string::npos) << compiled.said;
        EXPECT_NE(compiled.said.find("fr.po:"), std::string::npos) << compiled.said;
        EXPECT_TRUE(compiled.source.empty()) << c.str;
    }
}

}  // namespace
