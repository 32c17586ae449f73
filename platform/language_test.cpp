#include "language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The environment's language as gettext reads it.  German and Spanish
// catalogues are in po/; "qaa", a code kept for local use, names no
// language that will ever have one (a French catalogue may come).
TEST(Language, ChosenFromTheOptionElseTheEnvironmentElseEnglish) {
    const struct {
        const char* asked;
        const char* language_list, *lc_all, *lc_messages, *lang;
        const char* chosen;
    } cases[] = {
        {"", "", "", "", "", "en"},
        {"de", "", "", "", "", "de"},
        {"de_AT", "", "", "", "es_ES.UTF-8", "de"},
        {"qaa", "", "", "", "de_DE.UTF-8", "en"},
        // --language also takes a web page's tag, in either case.
        {"de-DE", "", "", "", "", "de"},
        {"DE", "", "", "", "", "de"},
        {"es-mx", "", "", "", "", "es"},
        {"", "", "", "", "es_ES.UTF-8", "es"},
        {"", "", "", "", "de_CH.UTF-8@euro", "de"},
        {"", "", "", "es_MX.UTF-8", "de_DE.UTF-8", "es"},
        {"", "", "de_DE.UTF-8", "es_ES.UTF-8", "es_ES.UTF-8", "de"},
        {"", "qaa:es:de", "", "", "de_DE.UTF-8", "es"},
        {"", "qaa:en:de", "", "", "de_DE.UTF-8", "en"},
        {"", "qaa", "", "", "de_DE.UTF-8", "de"},
        // LANGUAGE counts only where a locale other than C is set.
        {"", "de", "", "", "C.UTF-8", "en"},
        {"", "de", "", "", "", "en"},
        {"", "", "", "", "qaa.UTF-8", "en"},
    };
    for (const auto& c : cases) {
        setenv("LANGUAGE", c.language_list, 1);
        setenv("LC_ALL", c.lc_all, 1);
        setenv("LC_MESSAGES", c.lc_messages, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(pc::choose_language(c.asked), c.chosen)
            << c.asked << " / " << c.language_list << " / " << c.lc_all << " / " << c.lc_messages << " / " << c.lang;
    }
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
}

TEST(Language, AMessageShowsItsTranslationElseItsEnglish) {
    const char* english = ">> F10 Continues...ESC Halts...";
    const char* missing = "no message of the course";
    EXPECT_FALSE(pc::set_language("qaa"));
    EXPECT_EQ(pc::tr("status", english), english);
    EXPECT_STREQ(pc::language(), "en");
    ASSERT_TRUE(pc::set_language("de"));
    EXPECT_STREQ(pc::tr("status", english), ">> F10 Weiter...ESC Beenden...");
    EXPECT_EQ(pc::tr("status", missing), missing);
    // The context is part of the message.
    EXPECT_EQ(pc::tr("label", english), english);
    const char* lines[8] = {"  Welcome to the third module of the Ohmicor course",
                            "from KOV.  Here the alternating signals of module two",
                            "meet the parts whose behavior depends on frequency,",
                            "the capacitor and the inductor.  You will see how these",
                            "shape audio signals, and the module ends with a first",
                            "look at spectral analysis, which takes a signal apart."};
    pc::tr_lines("page 10", lines, 8);
    EXPECT_STREQ(lines[0], "  Willkommen zum dritten Modul des Ohmicor-Kurses von");
    EXPECT_STREQ(lines[6], "in seine Bestandteile zerlegt.");
    EXPECT_EQ(lines[7], nullptr);
    const char* other[8] = {"not a page's text"};
    pc::tr_lines("page 10", other, 8);
    EXPECT_STREQ(other[0], "not a page's text");
    pc::set_language("en");
    EXPECT_EQ(pc::tr("status", english), english);
}

}  // namespace

namespace {

TEST(Language, FillPutsTheValuesInOrderAndKeepsTheRest) {
    const struct {
        const char* text;
        std::initializer_list<std::string> values;
        const char* filled;
    } cases[] = {
        {"cannot read %s: %s", {"a.txt", "there is no such file"}, "cannot read a.txt: there is no such file"},
        {"wave %s: %s", {"3", "the phase 400 is not a whole number from 0 to 360"},
         "wave 3: the phase 400 is not a whole number from 0 to 360"},
        {"100%% of %s", {"50%s"}, "100% of 50%s"},   // a value is not filled in again
        {"%s and %s", {"one"}, "one and %s"},       // fewer values than places
        {"%d stays", {"x"}, "%d stays"},
    };
    for (const auto& c : cases) EXPECT_EQ(pc::fill(c.text, c.values), c.filled) << c.text;
}

}  // namespace

namespace {

// A number said in a sentence takes the language's separator; a point that
// is no decimal point (a sentence's end, an ellipsis, a version's letters)
// stays.  A catalogue without the "number" message writes a point.
TEST(Language, NumbersInProseTakeTheLanguagesDecimalSeparator) {
    static const pc::Translation greeting[] = {{"status\4>> F10 Continues...ESC Halts...", ">> F10 Weiter", nullptr, 0}};
    static const pc::Catalogue without_number = {"xx", greeting};
    pc::add_catalogue(without_number);
    const char* sentence = "Frequency = 2000 Hz; the voltmeter reads 1.9; Z = 16.9 ohms. 0.003, 1.2.3 and v.2...";
    const struct {
        const char* language;
        const char* separator;
        const char* said;
    } cases[] = {
        {"en", ".", sentence},
        {"de", ",", "Frequency = 2000 Hz; the voltmeter reads 1,9; Z = 16,9 ohms. 0,003, 1,2,3 and v.2..."},
        {"es", ",", "Frequency = 2000 Hz; the voltmeter reads 1,9; Z = 16,9 ohms. 0,003, 1,2,3 and v.2..."},
        {"xx", ".", sentence},
    };
    for (const auto& c : cases) {
        pc::set_language(c.language);
        EXPECT_STREQ(pc::decimal_separator(), c.separator) << c.language;
        EXPECT_EQ(pc::in_prose(sentence), c.said) << c.language;
        EXPECT_EQ(pc::in_prose("Z = 12.5"), std::string("Z = 12") + c.separator + "5") << c.language;
    }
    pc::set_language("en");
}

// Numbers in prose take the selected language's decimal separator, every
// one of them, whatever the separator's length.
TEST(Language, NumbersInProseTakeASeparatorOfAnyLength) {
    static const char* const no_lines[] = {nullptr};
    static const pc::Translation momayyez[] = {{"number\x04.", "\xD9\xAB", no_lines, 1}};
    static const pc::Catalogue two_bytes = {"ar-test", momayyez};
    pc::add_catalogue(two_bytes);
    const struct {
        const char* language;
        const char* number;
        const char* in_prose;
    } cases[] = {
        {"en", "0.31", "0.31"},
        {"de", "0.31", "0,31"},
        {"es", "12.5 to 3.0", "12,5 to 3,0"},
        {"de", "100", "100"},
        {"ar-test", "1.5 and 2.25", "1\xD9\xAB" "5 and 2\xD9\xAB" "25"},
    };
    for (const auto& c : cases) {
        pc::set_language(c.language);
        EXPECT_EQ(pc::in_prose(c.number), c.in_prose) << c.language << " " << c.number;
    }
    pc::set_language("en");
    EXPECT_STREQ(pc::decimal_separator(), ".");
}

}  // namespace
