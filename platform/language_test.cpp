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
