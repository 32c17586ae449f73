// The course as text, docs/transcript/course.html, read as a teacher reads it:
// each quiz with the keys of its own choices, and an answer key that says
// what the program marks right and where each answer leads.  The copy is
// checked against the page graph; the Transcript.DocsCopyIsCurrent test keeps
// it equal to what course_transcript makes.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "course_model.h"

namespace {

const std::string& transcript() {
    static const std::string html = read_file(source_path("docs/transcript/course.html"));
    return html;
}

// The HTML from `start` up to the next `</section>` or `</tr>` (whichever
// `end` names), or "" when `start` is not there.
std::string part_from(const std::string& start, const std::string& end) {
    const size_t at = transcript().find(start);
    if (at == std::string::npos) return "";
    return transcript().substr(at, transcript().find(end, at) - at);
}

int count_of(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

std::string key_list(int16_t mask) {
    std::string keys;
    for (int choice = 0; choice < 5; ++choice)
        if (mask & (1 << choice)) keys += "<kbd>F" + std::to_string(choice + 1) + "</kbd>";
    return keys;
}

std::string page_link(int16_t page) {
    const std::string number = std::to_string(page);
    return "<a href=\"#page-" + number + "\">page " + number + "</a>";
}

TEST(Transcript, EachQuizListsItsChoicesAndNamesOnlyTheirKeys) {
    ASSERT_FALSE(transcript().empty());
    for (const model::Page& page : model::pages()) {
        if (page.kind != model::Kind::quiz) continue;
        const std::string section = part_from("<section class=\"page\" id=\"page-" + std::to_string(page.page) + "\">",
                                              "</section>");
        ASSERT_FALSE(section.empty()) << "quiz " << page.page << " is not in the course as text";
        EXPECT_EQ(count_of(section, "<li><kbd>"), page.choices) << "quiz " << page.page;
        EXPECT_NE(section.find("with F1 to F" + std::to_string(page.choices) + ","), std::string::npos)
            << "quiz " << page.page << " names keys it has not got:\n" << section;
    }
}

TEST(Transcript, TheAnswerKeyMarksWhatTheProgramMarksRightAndLeadsWhereItLeads) {
    for (const model::Page& page : model::pages()) {
        if (page.kind != model::Kind::quiz) continue;
        const std::string row = part_from("<tr><th scope=\"row\">" + page_link(page.page) + "</th>", "</tr>");
        ASSERT_FALSE(row.empty()) << "quiz " << page.page << " has no row in the answer key";
        // The keys of the right answer, in order, and no others.
        std::string keys;
        const std::regex key("<kbd>F[1-5]</kbd>");
        for (std::sregex_iterator it(row.begin(), row.end(), key), end; it != end; ++it) keys += it->str();
        EXPECT_EQ(keys, key_list(page.expected)) << "quiz " << page.page;
        EXPECT_NE(row.find("<td>" + page_link(page.next) + "</td><td>" + page_link(page.next_if_wrong) + "</td>"),
                  std::string::npos)
            << "quiz " << page.page << ": " << row;
    }
}

}  // namespace
