// Writes the part of the catalogue template that the course's tables hold:
// every page's text, every quiz's question and choices, every label the
// pictures draw in any display mode, and every picture's description.  tools/update-pot adds the messages
// marked in the sources and writes po/acmodule.pot.
//
//   make_pot > tables.pot
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "display/colours.h"
#include "display/design_units.h"
#include "display/display_mode.h"
#include "display/font_select.h"
#include "draw/panels.h"
#include "draw/recorder.h"
#include "draw/screen_frame.h"
#include "lessons/lesson_text.h"
#include "lessons/page_table.h"
#include "pictures/catalogue.h"
#include "pictures/descriptions.h"
#include "platform/fonts.h"
#include "platform/options.h"
#include "platform/raster.h"
#include "quiz/quiz_catalogue.h"

namespace {

constexpr const auto& modes = PAGE_MODES_ON;

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') out += "\\n\"\n\"";
        else out += c;
    }
    return out + "\"";
}

// A message; a text of several lines starts with an empty string, as
// msgmerge writes it.
void write_message(const std::string& comment, const std::string& context, const std::string& id) {
    if (!comment.empty()) std::printf("#. %s\n", comment.c_str());
    if (id.find('%') != std::string::npos) std::printf("#, no-c-format\n");
    std::printf("msgctxt %s\n", quoted(context).c_str());
    std::printf("msgid %s%s\n", id.find('\n') != std::string::npos ? "\"\"\n" : "", quoted(id).c_str());
    std::printf("msgstr \"\"\n\n");
}

template <size_t N>
std::string joined(const char* const (&lines)[N]) {
    std::string text;
    for (int i = 0; i < lines_in(lines); ++i) text += (i ? "\n" : "") + std::string(lines[i]);
    return text;
}

bool has_letter(const std::string& text) {
    for (unsigned char c : text)
        if (std::isalpha(c)) return true;
    return false;
}

}  // namespace

int main() {
    if (pc::register_fonts(pc::executable_folder() + "/fonts") <= 0) {
        std::fprintf(stderr, "make_pot: no fonts beside the program\n");
        return 1;
    }
    for (const PageRow& row : page_table) {
        const std::string number = std::to_string(row.page);
        if (const PageText* text = find_page_text(row.page))
            write_message("Page " + number + ": at most " + std::to_string(MAX_PAGE_LINES) +
                              " lines, broken where the panel should break them; tools/check-translation "
                              "checks that they fit.",
                          "page " + number, joined(text->lines));
        if (const QuizRecord* quiz = find_quiz(row.page)) {
            write_message("Quiz " + number + ": at most " + std::to_string(MAX_QUESTION_LINES) + " lines.",
                          "quiz " + number, joined(quiz->question));
            for (int i = 0; i < lines_in(quiz->choices); ++i)
                write_message("Quiz " + number + ": the choice beside F" + std::to_string(i + 1) +
                                  ", one line.",
                              "quiz " + number + " F" + std::to_string(i + 1), quiz->choices[i]);
        }
    }
    // Labels by their text, in the order first drawn; each names its pictures.
    std::vector<std::string> labels;
    std::map<std::string, std::set<std::string>> drawn_in;
    for (const CatalogueEntry& entry : picture_catalogue) {
        for (const ModeOn& on : modes) {
            pc::set_adapter(on.adapter);
            if (!pc::set_video_mode(on.mode)) return 1;
            display_mode = on.mode;
            init_scaling();
            select_font(4);
            draw_screen_frame();
            pc::set_color(WHITE);
            std::vector<DrawCall> calls;
            record_draw_calls(&calls);
            entry.routine(0, 0);
            record_draw_calls(nullptr);
            for (const DrawCall& call : calls) {
                if (call.routine != "draw_label" || !has_letter(call.text)) continue;
                if (drawn_in[call.text].empty()) labels.push_back(call.text);
                drawn_in[call.text].insert(entry.name);
            }
        }
    }
    for (const std::string& label : labels) {
        std::string pictures;
        for (const std::string& name : drawn_in[label]) pictures += (pictures.empty() ? "" : ", ") + name;
        write_message("A label of " + pictures + ".", "label", label);
    }
    for (const PictureDescription& description : picture_descriptions)
        write_message(std::string("Picture ") + description.picture +
                          " in words, as --describe and the browser's screen reader say it: quote its labels as "
                          "the translated picture draws them.",
                      std::string("description ") + description.picture, description.words);
    return 0;
}
