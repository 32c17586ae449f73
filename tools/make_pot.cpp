// Writes the part of the catalogue template that the course's tables hold:
// every page's text, every quiz's question and choices, each picture's
// labels in any display mode (one message per picture and label, with the
// pages that show it and where it stands), and every picture's description.
// tools/update-pot adds the messages marked in the sources and writes
// po/acmodule.pot.
//
//   make_pot > tables.pot
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "demos/sweep_demo.h"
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


std::string quoted_label(const std::string& text) { return "\"" + text + "\""; }

// The pages that show each picture, by its catalogue name.
std::map<std::string, std::set<int>> pages_of_pictures() {
    std::map<std::string, std::set<int>> pages;
    for (const PageRow& row : page_table) {
        std::vector<PictureCall> calls;
        for (const ModeOn& on : modes)
            for (const PictureCall& call : pictures_for_mode(row, on.mode).calls) calls.push_back(call);
        if (row.sweep)
            for (const PictureCall& call : row.sweep->pictures) calls.push_back(call);
        for (const PictureCall& call : calls)
            if (const CatalogueEntry* entry = call.routine ? find_picture(call.routine) : nullptr)
                pages[entry->name].insert(row.page);
    }
    return pages;
}

// Where a label stands, for its translator: the part of the screen and the
// label nearest to it ("in the top left, below \"Pink\"").  Design units
// run from the bottom left; a label's point is its top-left corner.
std::string label_place(const DrawCall& label, const std::vector<DrawCall>& calls) {
    const int x = label.args[0], y = label.args[1];
    const char* across = x < 267 ? "left" : x < 533 ? "middle" : "right";
    const char* down = y > 400 ? "top" : y > 200 ? "middle" : "bottom";
    std::string place = std::string(down) == across ? "in the middle of the screen"
                                                    : std::string("in the ") + down + " " + across + " of the screen";
    const DrawCall* nearest = nullptr;
    long best = 0;
    for (const DrawCall& call : calls) {
        if (call.routine != "draw_label" || &call == &label || call.text.empty()) continue;
        const long dx = call.args[0] - x, dy = call.args[1] - y, distance = dx * dx + dy * dy;
        if (!nearest || distance < best) {
            nearest = &call;
            best = distance;
        }
    }
    if (!nearest) return place;
    const int dx = nearest->args[0] - x, dy = nearest->args[1] - y;
    const char* side = std::abs(dy) >= std::abs(dx) ? (dy > 0 ? "below" : "above") : (dx < 0 ? "right of" : "left of");
    return place + ", " + side + " " + quoted_label(nearest->text);
}

const char* const ordinals[] = {"first", "second", "third", "fourth", "fifth", "sixth"};

// "A label of pic_noise_spectra (page 490), in the ...": the second and
// later labels of the same English in a picture are told apart by their order.
std::string label_comment(const char* picture, const DrawCall& label, const std::vector<DrawCall>& calls,
                          const std::map<std::string, std::set<int>>& pages) {
    const std::string first = std::string("label ") + picture;
    const int order = label.message == first ? 1 : std::atoi(label.message.c_str() + first.size() + 1);
    std::string comment = order > 1 && order <= lines_in(ordinals)
                              ? std::string("The ") + ordinals[order - 1] + " " + quoted_label(label.text) + " of " + picture
                              : std::string("A label of ") + picture;
    const auto shown = pages.find(picture);
    if (shown != pages.end()) {
        std::string numbers;
        for (int page : shown->second) numbers += (numbers.empty() ? "" : ", ") + std::to_string(page);
        comment += std::string(shown->second.size() == 1 ? " (page " : " (pages ") + numbers + ")";
    }
    return comment + ", " + label_place(label, calls) + ".";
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
    // Each picture's labels in the order drawn, every mode's in one list.
    const std::map<std::string, std::set<int>> pages = pages_of_pictures();
    for (const CatalogueEntry& entry : picture_catalogue) {
        std::set<std::string> written;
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
            draw_picture({entry.routine, 0, 0});
            record_draw_calls(nullptr);
            for (const DrawCall& call : calls) {
                if (call.routine != "draw_label" || !has_letter(call.text)) continue;
                if (!written.insert(call.message + '\4' + call.text).second) continue;
                write_message(label_comment(entry.name, call, calls, pages), call.message, call.text);
            }
        }
    }
    for (const PictureDescription& description : picture_descriptions)
        write_message(std::string("Picture ") + description.picture +
                          " in words, as --describe and the browser's screen reader say it: quote its labels as "
                          "the translated picture draws them.",
                      std::string("description ") + description.picture, description.words);
    return 0;
}
