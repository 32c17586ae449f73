// The course as text, docs/transcript/course.html and one copy per catalogue
// in docs/transcript/LANG/, read as a teacher reads it: each quiz with the
// keys and the words of its own choices in that language, and an answer key
// that says what the program marks right and where each answer leads.  The
// copies are checked against the page graph and the catalogues themselves;
// the Transcript.DocsCopyIsCurrent test keeps them equal to what
// course_transcript makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "course_model.h"
#include "harness.h"

namespace {

// English, then every catalogue of po/, as the build finds them.
std::vector<std::string> languages() {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(source_path("po")))
        if (entry.path().extension() == ".po") found.push_back(entry.path().stem().string());
    std::sort(found.begin(), found.end());
    found.insert(found.begin(), "en");
    return found;
}

std::string folder_of(const std::string& language) {
    return source_path(language == "en" ? "docs/transcript" : "docs/transcript/" + language);
}

// The messages of a PO file by context and English: the translation, or
// the English where the translation is empty or fuzzy (as the programs show
// them).  Read here on its own, not by the build's compiler.
using Messages = std::map<std::pair<std::string, std::string>, std::string>;

std::string unquoted(const std::string& line) {
    std::string out;
    const size_t open = line.find('"');
    for (size_t i = open + 1; i + 1 < line.size(); ++i) {
        if (line[i] != '\\') {
            out += line[i];
            continue;
        }
        const char next = line[++i];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
}

Messages read_po(const std::string& path) {
    Messages messages;
    std::string context, id, str, *field = nullptr;
    bool fuzzy = false;
    auto finish = [&] {
        if (!id.empty()) messages[{context, id}] = str.empty() || fuzzy ? id : str;
        context.clear(), id.clear(), str.clear(), fuzzy = false, field = nullptr;
    };
    std::istringstream lines(read_file(path));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("#,", 0) == 0) {
            if (field == &str) finish();
            fuzzy = line.find("fuzzy") != std::string::npos;
        } else if (line.rfind("msgctxt ", 0) == 0) {
            if (field == &str) finish();
            field = &context;
            *field = unquoted(line);
        } else if (line.rfind("msgid ", 0) == 0) {
            if (field == &str) finish();
            field = &id;
            *field = unquoted(line);
        } else if (line.rfind("msgstr ", 0) == 0) {
            field = &str;
            *field = unquoted(line);
        } else if (!line.empty() && line[0] == '"' && field) {
            *field += unquoted(line);
        }
    }
    finish();
    return messages;
}

// What a choice reads as in `language`: the catalogue's words for it, else
// the template's English; its blanks run together, as on the page.
std::string choice_in(const std::string& language, int16_t page, int choice) {
    static std::map<std::string, std::string> english;
    static std::map<std::string, Messages> read;
    if (english.empty())
        for (const auto& [key, text] : read_po(source_path("po/acmodule.pot"))) english[key.first] = key.second;
    const std::string context = "quiz " + std::to_string(page) + " F" + std::to_string(choice + 1);
    std::string text = english[context];
    if (language != "en") {
        if (!read.count(language)) read[language] = read_po(source_path("po/" + language + ".po"));
        const auto found = read[language].find({context, text});
        if (found != read[language].end()) text = found->second;
    }
    std::string out;
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// The HTML of `html` from `start` up to the next `end`, or "" when `start`
// is not there.
std::string part_from(const std::string& html, const std::string& start, const std::string& end) {
    const size_t at = html.find(start);
    if (at == std::string::npos) return "";
    return html.substr(at, html.find(end, at) - at);
}

std::vector<std::string> all_of(const std::string& text, const std::regex& pattern, int group = 0) {
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        found.push_back((*it)[group].str());
    return found;
}

std::string page_href(int16_t page) { return "<a href=\"#page-" + std::to_string(page) + "\">"; }

class Transcript : public ::testing::TestWithParam<std::string> {
protected:
    std::string html = read_file(folder_of(GetParam()) + "/course.html");
};

TEST_P(Transcript, EachQuizListsItsChoicesInItsLanguageAndNamesOnlyTheirKeys) {
    ASSERT_FALSE(html.empty()) << "no course as text in " << GetParam() << ": tools/update-transcript makes it";
    for (const model::Page& page : model::pages()) {
        if (page.kind != model::Kind::quiz) continue;
        const std::string section =
            part_from(html, "<section class=\"page\" id=\"page-" + std::to_string(page.page) + "\">", "</section>");
        ASSERT_FALSE(section.empty()) << "quiz " << page.page << " is not in the course as text";
        const std::vector<std::string> choices = all_of(section, std::regex("<li><kbd>(F[1-5])</kbd> ([^<]*)</li>"), 2);
        ASSERT_EQ(static_cast<int>(choices.size()), page.choices) << "quiz " << page.page << ":\n" << section;
        for (int i = 0; i < page.choices; ++i)
            EXPECT_EQ(choices[static_cast<size_t>(i)], escaped(choice_in(GetParam(), page.page, i)))
                << "quiz " << page.page << " F" << i + 1;
        // The note under the choices names F1 and the last key of this
        // quiz's own, whatever its words (F10 hands the answer in).
        const std::string note = part_from(section, "<p class=\"keys\">", "</p>");
        const std::vector<std::string> keys = all_of(note, std::regex("F([1-5])\\b"), 1);
        EXPECT_EQ(keys, (std::vector<std::string>{"1", std::to_string(page.choices)}))
            << "quiz " << page.page << " names keys it has not got: " << note;
    }
}

TEST_P(Transcript, TheAnswerKeyMarksWhatTheProgramMarksRightAndLeadsWhereItLeads) {
    for (const model::Page& page : model::pages()) {
        if (page.kind != model::Kind::quiz) continue;
        const std::string row = part_from(html, "<tr><th scope=\"row\">" + page_href(page.page), "</tr>");
        ASSERT_FALSE(row.empty()) << "quiz " << page.page << " has no row in the answer key";
        // The keys of the right answer, in order, each with its choice's
        // words, and no others.
        std::string expected, shown;
        for (int choice = 0; choice < 5; ++choice)
            if (page.expected & (1 << choice))
                expected += (expected.empty() ? "" : "; ") + std::string("<kbd>F") + std::to_string(choice + 1) +
                            "</kbd> " + escaped(choice_in(GetParam(), page.page, choice));
        const std::string cells = part_from(row, "</th><td>", "</td>");
        EXPECT_EQ(cells.substr(std::min(cells.size(), std::string("</th><td>").size())), expected)
            << "quiz " << page.page;
        const std::vector<std::string> leads = all_of(row, std::regex("<td><a href=\"#page-([0-9]+)\">"), 1);
        EXPECT_EQ(leads, (std::vector<std::string>{std::to_string(page.next), std::to_string(page.next_if_wrong)}))
            << "quiz " << page.page << ": " << row;
    }
}

// Every page the transcript links to is in it, every screen it shows is
// beside it, and it links to each other language's copy where that is.
TEST_P(Transcript, ItsLinksAndScreensLeadToWhatIsThere) {
    for (const std::string& target : all_of(html, std::regex("href=\"#([a-z0-9-]+)\""), 1))
        EXPECT_NE(html.find("id=\"" + target + "\""), std::string::npos) << target;
    for (const std::string& image : all_of(html, std::regex("<img src=\"([^\"]+)\""), 1))
        EXPECT_TRUE(std::filesystem::exists(folder_of(GetParam()) + "/" + image)) << image;
    std::string tag = GetParam();
    std::replace(tag.begin(), tag.end(), '_', '-');
    EXPECT_NE(html.find("<html lang=\"" + tag + "\">"), std::string::npos);
    for (const std::string& other : languages()) {
        if (other == GetParam()) continue;
        std::string other_tag = other;
        std::replace(other_tag.begin(), other_tag.end(), '_', '-');
        const std::regex to_other("<a href=\"([^\"]+)\" hreflang=\"" + other_tag + "\"");
        const std::vector<std::string> links = all_of(html, to_other, 1);
        ASSERT_EQ(links.size(), 1u) << GetParam() << " has no link to " << other
                                    << ": tools/update-transcript remakes every copy";
        EXPECT_EQ(std::filesystem::weakly_canonical(folder_of(GetParam()) + "/" + links[0]),
                  std::filesystem::weakly_canonical(folder_of(other) + "/course.html"))
            << links[0];
    }
}

// A sweep's readings, numbers in prose, are written with the language's
// own decimal separator.
TEST_P(Transcript, TheSweepsReadingsUseTheLanguagesDecimalSeparator) {
    std::string separator = ".";
    if (GetParam() != "en") separator = read_po(source_path("po/" + GetParam() + ".po"))[{"number", "."}];
    const std::vector<std::string> readings =
        all_of(html, std::regex("<tr><td>[0-9]+</td><td>([^<]*)</td><td>([^<]*)</td></tr>"), 1);
    ASSERT_GT(readings.size(), 20u);
    for (const std::string& reading : readings)
        EXPECT_TRUE(std::regex_match(reading, std::regex("[0-9]+" + std::regex_replace(separator, std::regex("[.]"),
                                                                                          "[.]") + "[0-9]")))
            << reading;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Transcript, ::testing::ValuesIn(languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A catalogue begun and left partial: its language's transcript shows its
// translations and the English for everything it lacks or has fuzzy.
TEST(TranscriptOfAPartialCatalogue, ShowsTheEnglishWhereTheCatalogueHasNothing) {
    const std::string dir = make_temp_dir("transcript");
    const std::string compiled = command_output(
        "'" + std::string(ACM_BUILD_DIR) + "/tools/po_compile' --data '" + dir + "' '" + dir + "/out.cpp' '" +
        source_path("po/acmodule.pot") + "' '" + source_path("tests/fixtures/transcript-partial.po") +
        "' 2>&1; echo status $?");
    ASSERT_NE(compiled.find("status 0"), std::string::npos) << compiled;
    const std::string said =
        command_output("'" + program_path("course_transcript") + "' '" + dir + "' transcript-partial '" + dir +
                       "/transcript-partial.cat' 2>&1; echo status $?");
    ASSERT_NE(said.find("status 0"), std::string::npos) << said;
    const std::string html = read_file(dir + "/course.html");
    const struct {
        const char* what;
        const char* text;
    } shown[] = {
        {"a translated page", "<p>Bienvenue dans le troisième module du cours Ohmicor de KOV.</p>"},
        {"a page it lacks", "<p>In the first module you worked with DC circuits, with voltage, current and"},
        {"a translated question",
         "<p class=\"question\">Quelle est l'impédance d'un condensateur de 50 µF à 1000 Hz ?</p>"},
        {"a translated choice", "<li><kbd>F1</kbd> 0,003 ohm</li>"},
        {"a choice it lacks", "<li><kbd>F2</kbd> 0.31 ohms</li>"},
        {"a translated heading", "<h2>Page n° 10</h2>"},
        {"words it has fuzzy", "<a href=\"#page-320\">page 320</a>"},
        {"transcript words it lacks", "<h2>For teachers</h2>"},
        {"its language", "<html lang=\"transcript-partial\">"},
        {"its name among the languages", "<strong aria-current=\"page\">Français</strong>"},
        {"its readings with its decimal separator", "<td>0,1</td>"},
    };
    for (const auto& s : shown) EXPECT_NE(html.find(s.text), std::string::npos) << s.what << ": " << s.text;
    EXPECT_EQ(part_from(html, "id=\"page-320\"", "</section>").find("0.003 ohms"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
