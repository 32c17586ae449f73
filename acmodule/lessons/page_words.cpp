// page_words - a page's screen in words.  Depends on: page_table,
// lesson_text, the sweeps' pictures, the text panels and the pictures'
// catalogue and descriptions.
#include "lessons/page_words.h"

#include "demos/sweep_demo.h"
#include "draw/panels.h"
#include "lessons/lesson_text.h"
#include "pictures/catalogue.h"
#include "pictures/descriptions.h"
#include "platform/language.h"
#include "platform/screen_description.h"
#include "platform/trace.h"

std::string page_heading(int16_t page) {
    const std::string number = std::to_string(page);
    // TRANSLATORS: the heading that names a page of the course, said first of its screen.
    return pc::heading_line("page " + number, pc::fill(pc::tr("describe", "Page %s"), {number}));
}

std::string picture_words(Illustration routine) {
    const CatalogueEntry* entry = find_picture(routine);
    const PictureDescription* description = entry ? find_description(entry->name) : nullptr;
    if (!description) return "";
    const std::string context = std::string("description ") + entry->name;
    return pc::picture_line(pc::tr(context.c_str(), description->words));
}

std::vector<std::string> page_words(const PageRow& row, int16_t mode) {
    std::vector<std::string> words = {page_heading(row.page)};
    // The text as the page shows it, in the selected language; the lesson
    // faces' Latin-1 said in UTF-8.
    if (const PageText* text = find_page_text(row.page)) {
        const PageText shown = shown_text(*text);
        for (const std::string& paragraph : panel_paragraphs(shown.lines, lines_in(shown.lines)))
            words.push_back(pc::utf8_of_latin1(paragraph));
    }
    std::vector<PictureCall> calls;
    for (const PictureCall& call : pictures_for_mode(row, mode).calls) calls.push_back(call);
    if (row.sweep)
        for (const PictureCall& call : row.sweep->pictures) calls.push_back(call);
    for (const PictureCall& call : calls) {
        if (!call.routine) continue;
        std::string line = picture_words(call.routine);
        if (!line.empty()) words.push_back(std::move(line));
    }
    return words;
}
