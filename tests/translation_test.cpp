// The course in another language: catalogues compiled into the programs,
// the English where a catalogue lacks a message, and the build's compiler of
// catalogues refusing what no face could show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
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

// The options are read after the language is chosen (the option wherever it
// stands, else the environment), so their faults, the files' and the
// outputs' errors are told in it; English stays as it was.
TEST(Translations, OptionAndFileErrorsAreToldInTheChosenLanguage) {
    const std::string dir = make_temp_dir("errors");
    const char* c_locale = "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8";
    const char* spanish = "LANGUAGE=es LC_ALL= LC_MESSAGES= LANG=es_ES.UTF-8";
    const struct {
        const char* environment;
        const char* program;
        const char* args;
        const char* told;   // the first line on standard error
    } cases[] = {
        {c_locale, "acmodule", "--bogus", "acmodule: unknown option --bogus (see --help)"},
        {c_locale, "acmodule", "--language=de --bogus", "acmodule: unbekannte Option --bogus (siehe --help)"},
        {c_locale, "acmodule", "--bogus --language=de", "acmodule: unbekannte Option --bogus (siehe --help)"},
        {spanish, "acmodule", "--bogus", "acmodule: opción desconocida --bogus (véase --help)"},
        {spanish, "acmodule", "--language=de --phosphor=red",
         "acmodule: unbekannte Leuchtfarbe „red“ (white, amber, green) (siehe --help)"},
        {c_locale, "tonweave", "--language=de --bogus", "tonweave: unbekannte Option --bogus"},
        {spanish, "tonweave", "--scale=0", "tonweave: --scale admite un número entero del 1 al 16"},
        {spanish, "tonweave", "--wav=", "tonweave: --wav necesita un archivo"},
        {spanish, "acmodule", "--keys=@missing.txt",
         "acmodule: no se puede leer el guion de teclas missing.txt: el archivo no existe (véase --help)"},
        {c_locale, "tonweave", "--table=.", "tonweave: cannot read .: it is a folder"},
        {c_locale, "tonweave", "--language=de --table=.", "tonweave: . kann nicht gelesen werden: Das ist ein Ordner"},
        {c_locale, "tonweave", "--headless --keys=99 --trace=/dev/full",
         "trace not written: /dev/full: No space left on device"},
        {c_locale, "tonweave", "--language=de --headless --keys=99 --trace=/dev/full",
         "Protokoll nicht geschrieben: /dev/full: Kein Platz mehr auf dem Datenträger"},
        {spanish, "tonweave", "--headless --keys=99 --save-table=/dev/full",
         "tonweave: no se puede escribir /dev/full: no queda espacio en el disco"},
    };
    for (const auto& c : cases) {
        const std::string told = command_output("cd '" + dir + "' && env " + c.environment + " '" +
                                                program_path(c.program) + "' " + c.args +
                                                " </dev/null 2>&1 >/dev/null | head -n 1");
        EXPECT_EQ(told, std::string(c.told) + "\n") << c.environment << " " << c.program << " " << c.args;
    }
    // The usage that follows a fault is in the language of an option after it.
    EXPECT_EQ(command_output(std::string("env ") + c_locale + " '" + program_path("tonweave") +
                             "' --bogus --language=es </dev/null 2>&1 >/dev/null | head -n 2"),
              "tonweave: opción desconocida --bogus\nuso: tonweave [opciones] [ARCHIVO_DE_TABLA]\n");
    std::filesystem::remove_all(dir);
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

// The browser's catalogue keys each message by a short hash of its context
// and English: a template in which two messages share one is refused,
// naming both, or one of them would show the other's translation.
TEST(Translations, TwoMessagesOfOneShortKeyAreRefused) {
    const std::string dir = make_temp_dir("pokeys");
    // These two English texts have the same FNV-1a hash in the context "status".
    std::ofstream(dir + "/acmodule.pot") << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                            "msgctxt \"status\"\nmsgid \"Press F99118\"\nmsgstr \"\"\n\n"
                                            "msgctxt \"status\"\nmsgid \"Press F1103432\"\nmsgstr \"\"\n";
    const std::string said = command_output("'" + std::string(ACM_BUILD_DIR) + "/tools/po_compile' --data '" + dir +
                                            "' '" + dir + "/out.cpp' '" + dir + "/acmodule.pot' 2>&1; echo status $?");
    std::filesystem::remove_all(dir);
    EXPECT_NE(said.find("Press F99118"), std::string::npos) << said;
    EXPECT_NE(said.find("Press F1103432"), std::string::npos) << said;
    EXPECT_NE(said.find("the same short key"), std::string::npos) << said;
    EXPECT_EQ(said.substr(said.rfind("status ")), "status 1\n") << said;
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
    for (const char* line : {"Seite 10\nWillkommen zum dritten Modul des Ohmicor-Kurses von KOV.",
                             "In diesen Schaltungen blieben Spannungen und Ströme konstant.",
                             "\nF10 Weiter...ESC Beenden...\n",
                             "Seite 30\nDas zweite Modul brachte Größen",
                             "\nBild: Ein Widerstand, als Zickzacklinie gezeichnet,"})
        EXPECT_NE(said.find(line), std::string::npos) << line << "\n" << said;
    for (const char* english : {"Continues", "Page ", "Picture: "})
        EXPECT_EQ(said.find(english), std::string::npos) << english << "\n" << said;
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

// The shell's help, a message of many lines, comes through its messages
// file whole: German under a German locale, English under C, the option
// names unchanged and every line within a terminal's 80 columns.
TEST(Translations, TheCourseShellsHelpIsSaidInTheLanguage) {
    const struct {
        const char* environment;
        const char* first_line;
    } cases[] = {
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8", "Aufruf: course-shell [--state=ORDNER]"},
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C", "usage: course-shell [--state=DIR]"},
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C --language=es", "uso: course-shell [--state=CARPETA]"},
        // a web page's tag, as acmodule takes it
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C --language=de-DE", "Aufruf: course-shell [--state=ORDNER]"},
    };
    for (const auto& c : cases) {
        std::string environment = c.environment, option;
        if (const size_t at = environment.find(" --"); at != std::string::npos) {
            option = environment.substr(at);
            environment.resize(at);
        }
        const std::string said = command_output("env " + environment + " '" + source_path("shell/course-shell") +
                                                "' --acmodule='" + program_path("acmodule") + "' --help" + option +
                                                " 2>&1");
        EXPECT_EQ(said.rfind(c.first_line, 0), 0u) << c.environment << "\n" << said;
        for (const char* name : {"--state=", "--acmodule=", "--tag=", "--help", "--version", "--describe"})
            EXPECT_NE(said.find(name), std::string::npos) << c.environment << " " << name;
        std::istringstream lines(said);
        for (std::string line; std::getline(lines, line);) {
            size_t letters = 0;
            for (unsigned char ch : line) letters += (ch & 0xC0) != 0x80;
            EXPECT_LE(letters, 80u) << c.environment << ": " << line;
        }
    }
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

// The browser site's words: a file of their own for the language's page,
// none of them in the programs' tables; fuzzy ones
// are left to the English, and a translation that loses a {NAME} stops the build.
TEST(Translations, TheSitesWordsGoToAFileOfTheirOwn) {
    const std::string header = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    const std::string english = header +
                                "msgctxt \"status\"\nmsgid \"Empty one\"\nmsgstr \"\"\n\n"
                                "msgctxt \"browser\"\nmsgid \"Resume at page {page}\"\nmsgstr \"\"\n\n"
                                "msgctxt \"browser\"\nmsgid \"Retry\"\nmsgstr \"\"\n\n"
                                "msgctxt \"browser\"\nmsgid \"Press \\\"Retry\\\"\"\nmsgstr \"\"\n";
    const auto build = [&](const std::string& french, std::string& said, std::string& words, std::string& source) {
        const std::string dir = make_temp_dir("site");
        std::ofstream(dir + "/acmodule.pot") << english;
        std::ofstream(dir + "/fr.po") << header << french;
        said = command_output("'" + std::string(ACM_BUILD_DIR) + "/tools/po_compile' --data '" + dir + "' '" + dir +
                              "/out.cpp' '" + dir + "/acmodule.pot' '" + dir + "/fr.po' 2>&1; echo status $?");
        words = std::filesystem::exists(dir + "/fr.site.json") ? read_file(dir + "/fr.site.json") : "";
        source = std::filesystem::exists(dir + "/out.cpp") ? read_file(dir + "/out.cpp") : "";
        std::filesystem::remove_all(dir);
    };
    std::string said, words, source;
    build("msgctxt \"browser\"\nmsgid \"Resume at page {page}\"\nmsgstr \"Reprendre à la page {page}\"\n\n"
          "#, fuzzy\nmsgctxt \"browser\"\nmsgid \"Retry\"\nmsgstr \"Réessayer\"\n\n"
          "msgctxt \"browser\"\nmsgid \"Press \\\"Retry\\\"\"\nmsgstr \"Appuyez sur «\\\\Réessayer»\\n\"\n",
          said, words, source);
    EXPECT_EQ(said, "fr: 2 of 4 messages translated, 2 shown in English\nstatus 0\n");
    // Each under its English's key, the FNV-1a hash the page computes too.
    EXPECT_EQ(words, "{\"64331603\":\"Reprendre à la page {page}\",\n"
                     "\"f6dbeb1e\":\"Appuyez sur «\\\\Réessayer»\\u000a\"}\n");
    for (const char* kept_out : {"Reprendre", "Appuyez", "Resume at page"})
        EXPECT_EQ(source.find(kept_out), std::string::npos) << kept_out;

    build("msgctxt \"browser\"\nmsgid \"Resume at page {page}\"\nmsgstr \"Reprendre à la page\"\n", said, words, source);
    EXPECT_NE(said.find("fr.po:"), std::string::npos) << said;
    EXPECT_NE(said.find("the translation of \"Resume at page {page}\" must keep each {NAME} of the English"),
              std::string::npos) << said;
    EXPECT_NE(said.find("status 1"), std::string::npos) << said;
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
