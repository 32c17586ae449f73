// Writes the whole course as one HTML document for reading and printing,
// made from the page graph: every page of the main path in the order a
// student meets it, with its text, its VGA screen (the pictures'
// descriptions as its text alternative) and each quiz with its choices;
// then, for teachers, the answer key and each remedial chain with its pages.
// Each language the program has a catalogue for gets its own copy, its
// words and screens as that language's acmodule shows them, and every copy
// links to the others.
//
//   course_transcript FOLDER                 English in FOLDER/course.html and FOLDER/page-N.png,
//                                            each catalogue's language LANG in FOLDER/LANG/
//   course_transcript FOLDER LANG [LANG.cat] only LANG, in FOLDER (LANG.cat, a catalogue
//                                            compiled by tools/po_compile --data, in place of
//                                            the build's catalogue of LANG)
//
// The output depends on nothing but the course and its catalogues, so the
// copy in docs/transcript/ can be compared byte for byte with a fresh one.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "demos/sweep_demo.h"
#include "display/colours.h"
#include "display/design_units.h"
#include "display/display_mode.h"
#include "display/font_select.h"
#include "draw/panels.h"
#include "draw/screen_frame.h"
#include "lessons/lesson_text.h"
#include "lessons/page_table.h"
#include "lessons/page_words.h"
#include "lessons/show_page.h"
#include "platform/catalogue_file.h"
#include "platform/fonts.h"
#include "platform/keyboard.h"
#include "platform/language.h"
#include "platform/options.h"
#include "platform/raster.h"
#include "platform/screen_description.h"
#include "platform/snapshot.h"
#include "platform/trace.h"
#include "quiz/quiz_catalogue.h"
#include "runner/current_page.h"
#include "runner/page_loop.h"

namespace {

constexpr const char* KEYS[MAX_CHOICES] = {"F1", "F2", "F3", "F4", "F5"};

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

std::string link(int16_t page) {
    const std::string number = std::to_string(page);
    // TRANSLATORS: a link to a page of the course, in running text and tables ("see page 140").
    return "<a href=\"#page-" + number + "\">" + escaped(pc::fill(pc::tr("transcript", "page %s"), {number})) + "</a>";
}

// A quiz's choice as one line of UTF-8.
std::string choice_text(const QuizRecord& quiz, int choice) {
    std::string text;
    for (const std::string& part : panel_paragraphs(&quiz.choices[choice], 1)) text += part;
    return pc::utf8_of_latin1(text);
}

// The pictures' descriptions of a row on VGA, without their "Picture: ".
std::vector<std::string> picture_descriptions(const PageRow& row) {
    std::vector<std::string> said;
    for (const std::string& line : page_words(row, MODE_VGA))
        if (pc::line_kind(line) == "picture") said.push_back(pc::line_parts(line)[0]);
    return said;
}

// The page's VGA screen as the student first sees it, drawn afresh.
bool write_screen(const PageRow& row, const std::string& path) {
    pc::set_color(BLUE);
    pc::clear_screen();
    draw_screen_frame();
    select_font(4);
    if (row.kind == PageKind::demonstration) {
        const PageText shown = shown_text(*find_page_text(row.page));
        // F10 waiting ends the sweep at its first key: its screen before any step.
        pc::push_key(pc::Key{0, pc::SCAN_F10});
        run_sweep_demo(*row.sweep, shown.lines, lines_in(shown.lines), row.panel_x, row.top_y);
    } else {
        show_page(row);
    }
    const pc::Frame frame = pc::compose_frame(false);
    return pc::write_indexed_png(path, frame.pixels, frame.width, frame.height, frame.palette, frame.colours);
}

struct Transcript {
    std::string folder;
    std::string html;
    std::set<int16_t> written;
    bool failed = false;
};

// The readings of a sweep at every frequency of its ladder, as the screen
// shows them.
void write_sweep_readings(Transcript& out, const SweepDemo& demo) {
    // TRANSLATORS: write the numbers as your language does in prose ("0,0").
    const char* ladder = pc::tr("transcript", "The sweep starts at 1000 Hz with the voltmeter at 0.0. F1 raises the "
                                              "frequency and F2 lowers it, by 100 Hz between 100 and 1000 Hz and by "
                                              "1000 Hz between 1000 and 20000 Hz (from 2000 Hz a step down goes to "
                                              "900 Hz).");
    out.html += "<p>" + escaped(ladder) +
                "</p>\n<table class=\"readings\">\n<caption>" +
                escaped(pc::tr("transcript", "What the screen shows at each step")) +
                "</caption>\n<thead><tr><th scope=\"col\">" + escaped(pc::tr("transcript", "Frequency (Hz)")) +
                "</th><th scope=\"col\">" + escaped(pc::tr("transcript", "Voltmeter reading")) +
                "</th><th scope=\"col\">" + escaped(pc::tr("transcript", "Z (ohms)")) + "</th></tr></thead>\n<tbody>\n";
    for (float f = 100;; f = step_frequency_up(f)) {
        const float z = demo.impedance(f);
        char frequency[16], reading[16], impedance[16];
        std::snprintf(frequency, sizeof frequency, "%.0f", static_cast<double>(f));
        std::snprintf(reading, sizeof reading, "%.1f", static_cast<double>(load_reading(z)));
        std::snprintf(impedance, sizeof impedance, "%.1f", static_cast<double>(z));
        out.html += std::string("<tr><td>") + frequency + "</td><td>" + pc::in_prose(reading) + "</td><td>" +
                    pc::in_prose(impedance) + "</td></tr>\n";
        if (f >= 20000) break;
    }
    out.html += "</tbody>\n</table>\n";
}

void write_quiz(Transcript& out, const QuizRecord& quiz) {
    for (const std::string& paragraph : panel_paragraphs(quiz.question, lines_in(quiz.question)))
        out.html += "<p class=\"question\">" + escaped(pc::utf8_of_latin1(paragraph)) + "</p>\n";
    out.html += "<ul class=\"choices\">\n";
    const int16_t count = lines_in(quiz.choices);
    for (int16_t i = 0; i < count; ++i)
        out.html += std::string("<li><kbd>") + KEYS[i] + "</kbd> " + escaped(choice_text(quiz, i)) + "</li>\n";
    // A quiz of four choices has no F5.
    out.html +=
        "</ul>\n<p class=\"keys\">" +
        // TRANSLATORS: under each quiz's choices; %s is the last choice's key, F4 or F5.
        escaped(pc::fill(pc::tr("transcript", "Mark one or more answers with F1 to %s, then hand them in with F10."),
                         {KEYS[count - 1]})) +
        "</p>\n";
}

void write_page(Transcript& out, const PageRow& row, const char* level) {
    const std::string number = std::to_string(row.page);
    out.written.insert(row.page);
    out.html += "<section class=\"page\" id=\"page-" + number + "\">\n<" + level + ">" +
                escaped(pc::fill(row.kind == PageKind::quiz ? pc::tr("transcript", "Page %s: quiz")
                                                            : pc::tr("transcript", "Page %s"),
                                 {number})) +
                "</" + level + ">\n";
    if (row.kind == PageKind::quiz) {
        if (const QuizRecord* quiz = find_quiz(row.page)) write_quiz(out, shown_quiz(*quiz));
        out.html += "</section>\n";
        return;
    }
    const std::vector<std::string> words = page_words(row, MODE_VGA);
    for (size_t i = 1; i < words.size(); ++i)
        if (pc::line_kind(words[i]) != "picture") out.html += "<p>" + escaped(pc::said_words(words[i])) + "</p>\n";
    const std::vector<std::string> pictures = picture_descriptions(row);
    if (!pictures.empty()) {
        const std::string image = "page-" + number + ".png";
        if (!write_screen(row, out.folder + "/" + image)) {
            std::fprintf(stderr, "course_transcript: cannot write %s/%s\n", out.folder.c_str(), image.c_str());
            out.failed = true;
        }
        std::string alt;
        for (const std::string& description : pictures) alt += (alt.empty() ? "" : " ") + description;
        out.html += "<figure>\n<img src=\"" + image + "\" width=\"640\" height=\"480\" alt=\"" + escaped(alt) +
                    "\">\n<figcaption>" +
                    escaped(pc::fill(pc::tr("transcript", "The screen of page %s on VGA."), {number})) +
                    "</figcaption>\n</figure>\n";
    }
    if (row.sweep) write_sweep_readings(out, *row.sweep);
    out.html += "</section>\n";
}

// The pages of the main path, in course order: from the first page on,
// each page's successor after a right answer.
std::vector<const PageRow*> main_path() {
    std::vector<const PageRow*> path;
    std::set<int16_t> seen;
    int16_t page = FIRST_PAGE;
    while (const PageRow* row = find_page_row(page)) {
        if (!seen.insert(page).second) break;
        path.push_back(row);
        page = row->next;
    }
    return path;
}

std::string answer_keys(const QuizRecord& quiz) {
    std::string keys;
    for (int i = 0; i < MAX_CHOICES; ++i) {
        if (!(quiz.expected_mask & (1 << i))) continue;
        keys += (keys.empty() ? "" : "; ") + std::string("<kbd>") + KEYS[i] + "</kbd> " + escaped(choice_text(quiz, i));
    }
    return keys;
}

void write_answer_key(Transcript& out) {
    out.html += "<h3 id=\"answer-key\">" + escaped(pc::tr("transcript", "Answer key")) +
                "</h3>\n<table class=\"answers\">\n<thead><tr><th scope=\"col\">" +
                escaped(pc::tr("transcript", "Quiz")) + "</th><th scope=\"col\">" +
                escaped(pc::tr("transcript", "Right answer (these marked, no others)")) + "</th><th scope=\"col\">" +
                escaped(pc::tr("transcript", "Right leads to")) + "</th><th scope=\"col\">" +
                escaped(pc::tr("transcript", "Wrong leads to")) + "</th></tr></thead>\n<tbody>\n";
    for (const PageRow& row : page_table) {
        if (row.kind != PageKind::quiz) continue;
        const QuizRecord* quiz = find_quiz(row.page);
        if (!quiz) continue;
        out.html += "<tr><th scope=\"row\">" + link(row.page) + "</th><td>" + answer_keys(shown_quiz(*quiz)) +
                    "</td><td>" + link(row.next) + "</td><td>" + link(row.next_if_wrong) + "</td></tr>\n";
    }
    out.html += "</tbody>\n</table>\n";
}

// From a main quiz's wrong answer through its remedial pages and quizzes,
// each remedial quiz's wrong answer leading on, to the page of the main
// path the chain returns to.
void write_chains(Transcript& out, const std::vector<const PageRow*>& path) {
    std::set<int16_t> on_path;
    for (const PageRow* row : path) on_path.insert(row->page);
    out.html += "<h3 id=\"remedial-chains\">" + escaped(pc::tr("transcript", "Remedial chains")) + "</h3>\n<p>" +
                escaped(pc::tr("transcript",
                               "A wrong answer to a quiz of the main path leads through remedial pages and further "
                               "quizzes on the same topic. A right answer to a remedial quiz goes on as a right answer "
                               "to the first would have; the last wrong answer leads back into the lessons.")) +
                "</p>\n";
    for (const PageRow* quiz : path) {
        if (quiz->kind != PageKind::quiz) continue;
        std::vector<const PageRow*> chain;
        std::set<int16_t> in_chain;
        for (int16_t page = quiz->next_if_wrong; const PageRow* row = find_page_row(page);) {
            if (on_path.count(page) || out.written.count(page) || !in_chain.insert(page).second) break;
            chain.push_back(row);
            page = row->kind == PageKind::quiz ? row->next_if_wrong : row->next;
        }
        if (chain.empty()) continue;
        const int16_t back = chain.back()->next;
        out.html += "<section class=\"chain\" id=\"chain-" + std::to_string(quiz->page) + "\">\n<h4>" +
                    // TRANSLATORS: the heading of a remedial chain; %s is a link, "page 140".
                    pc::fill(pc::tr("transcript", "After a wrong answer to the quiz on %s"), {link(quiz->page)}) +
                    "</h4>\n<ol>\n";
        for (const PageRow* row : chain) {
            out.html += "<li>" + link(row->page);
            if (row->kind == PageKind::quiz)
                // TRANSLATORS: follows a link to a remedial quiz; both %s are links, "page 140".
                out.html += pc::fill(pc::tr("transcript", ", a quiz: right leads to %s, wrong to %s"),
                                     {link(row->next), link(row->next_if_wrong)});
            out.html += "</li>\n";
        }
        // TRANSLATORS: %s is a link, "page 140".
        out.html += "</ol>\n<p>" + pc::fill(pc::tr("transcript", "The chain ends by going back to %s."), {link(back)}) +
                    "</p>\n";
        for (const PageRow* row : chain) write_page(out, *row, "h5");
        out.html += "</section>\n";
    }
}

const char* const STYLE = R"(body { font-family: Georgia, "Times New Roman", serif; line-height: 1.5; max-width: 46em;
  margin: 0 auto; padding: 1em; color: #111; background: #fff; }
h1, h2, h3, h4, h5 { font-family: Helvetica, Arial, sans-serif; line-height: 1.2; }
h2, h5 { font-size: 1.1em; margin: 0 0 0.4em; }
section.page { border-top: 1px solid #999; padding-top: 0.8em; margin-top: 1.2em; }
figure { margin: 0.8em 0; }
img { max-width: 100%; height: auto; border: 1px solid #666; }
figcaption, .keys, caption { font-size: 0.9em; color: #444; }
kbd { font-family: "DejaVu Sans Mono", monospace; border: 1px solid #888; border-radius: 3px; padding: 0 0.25em; }
ul.choices { list-style: none; padding-left: 1em; }
ul.languages { list-style: none; padding: 0; margin: 0 0 0.6em; font-family: Helvetica, Arial, sans-serif; }
ul.languages li { display: inline; margin-right: 1em; }
table { border-collapse: collapse; margin: 0.8em 0; }
th, td { border: 1px solid #999; padding: 0.15em 0.5em; text-align: left; }
table.readings td { text-align: right; }
table.answers th[scope="row"], table.answers td:nth-child(n+3) { white-space: nowrap; }
/* On a phone the key's four columns are wider than the screen unless its links may break. */
@media (max-width: 32em) {
  table.answers th[scope="row"], table.answers td:nth-child(n+3) { white-space: normal; }
}
@media print {
  body { max-width: none; padding: 0; font-size: 11pt; }
  nav { display: none; }
  a { color: inherit; text-decoration: none; }
  section.page, figure, tr { break-inside: avoid; }
  h2, h3, h4, h5 { break-after: avoid; }
  img { max-width: 12cm; }
  #teachers { break-before: page; }
}
)";

// The language as HTML names it: "pt-BR" for the catalogue pt_BR.
std::string html_tag(std::string language) {
    for (char& c : language)
        if (c == '_') c = '-';
    return language;
}

// English, then every catalogue's language, in the catalogues' order.
std::vector<std::string> transcript_languages() {
    std::vector<std::string> languages = {"en"};
    for (const pc::Catalogue& catalogue : pc::catalogues()) languages.push_back(catalogue.language);
    return languages;
}

// A language's name in itself, as its catalogue gives it; its code when
// the catalogue has no name for it.
std::string language_name(const std::string& language) {
    pc::set_language(language);
    // TRANSLATORS: your language's name in its own words ("Deutsch" for German): the
    // other languages' copies of the course as text link to yours with it.
    const std::string name = pc::tr("transcript", "English");
    return language == "en" || name != "English" ? name : language;
}

// The links to the course as text in every language, from the copy of
// `shown`: English in the top folder, the others in folders of their own.
std::string language_links(const std::vector<std::string>& languages, const std::string& shown) {
    std::vector<std::string> names;
    for (const std::string& language : languages) names.push_back(language_name(language));
    pc::set_language(shown);
    std::string links =
        "<nav aria-label=\"" + escaped(pc::tr("transcript", "Languages")) + "\">\n<ul class=\"languages\">\n";
    const std::string up = shown == "en" ? "" : "../";
    for (size_t i = 0; i < languages.size(); ++i) {
        const std::string& language = languages[i];
        if (language == shown) {
            links += "<li lang=\"" + html_tag(language) + "\"><strong aria-current=\"page\">" + escaped(names[i]) +
                     "</strong></li>\n";
            continue;
        }
        const std::string href = up + (language == "en" ? "" : language + "/") + "course.html";
        links += "<li><a href=\"" + href + "\" hreflang=\"" + html_tag(language) + "\" lang=\"" + html_tag(language) +
                 "\">" + escaped(names[i]) + "</a></li>\n";
    }
    return links + "</ul>\n</nav>\n";
}

// The course as text in `language`, in FOLDER/course.html with its screens.
bool write_transcript(const std::string& language, const std::string& folder,
                      const std::vector<std::string>& languages) {
    Transcript out;
    out.folder = folder;
    const std::string links = language_links(languages, language);
    pc::set_language(language);
    const std::string title = escaped(pc::tr("transcript", "AC circuits: the course as text"));
    // TRANSLATORS: %s is a link whose words are "teachers' section".
    const char* introduction = pc::tr("transcript", "Every page of the third module in the order a student meets it: "
                                                    "its text, its screen as the VGA display shows it, with the "
                                                    "pictures described in words, and each quiz with its choices. The "
                                                    "frequency sweeps list what their screens show at every step. The "
                                                    "answers, and the remedial pages a wrong answer leads to, are in "
                                                    "the %s at the end.");
    out.html = "<!doctype html>\n<html lang=\"" + html_tag(language) +
               "\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
               title + "</title>\n<style>\n" + STYLE + "</style>\n</head>\n<body>\n<header>\n" + links + "<h1>" +
               title + "</h1>\n<p>" +
               pc::fill(escaped(introduction).c_str(),
                        {"<a href=\"#teachers\">" + escaped(pc::tr("transcript", "teachers' section")) + "</a>"}) +
               "</p>\n<nav aria-label=\"" + escaped(pc::tr("transcript", "Quizzes")) + "\">\n<p>" +
               escaped(pc::tr("transcript", "The quizzes:"));
    const std::vector<const PageRow*> path = main_path();
    for (const PageRow* row : path)
        if (row->kind == PageKind::quiz) out.html += " " + link(row->page);
    out.html += ". <a href=\"#answer-key\">" + escaped(pc::tr("transcript", "The answer key.")) +
                "</a></p>\n</nav>\n</header>\n<main>\n";
    for (const PageRow* row : path) write_page(out, *row, "h2");
    out.html += "<section id=\"teachers\">\n<h2>" + escaped(pc::tr("transcript", "For teachers")) + "</h2>\n";
    write_answer_key(out);
    write_chains(out, path);
    out.html += "</section>\n</main>\n</body>\n</html>\n";

    for (const PageRow& row : page_table) {
        if (!out.written.count(row.page)) {
            std::fprintf(stderr, "course_transcript: page %d is on no path from page %d\n", row.page, FIRST_PAGE);
            out.failed = true;
        }
    }
    const std::string path_html = out.folder + "/course.html";
    std::FILE* file = std::fopen(path_html.c_str(), "w");
    if (!file || std::fputs(out.html.c_str(), file) < 0 || std::fclose(file) != 0) {
        std::fprintf(stderr, "course_transcript: cannot write %s\n", path_html.c_str());
        return false;
    }
    return !out.failed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: course_transcript FOLDER [LANG [LANG.cat]]\n");
        return 2;
    }
    if (pc::register_fonts(pc::executable_folder() + "/fonts") <= 0) {
        std::fprintf(stderr, "course_transcript: no fonts beside the program\n");
        return 1;
    }
    pc::LoadedCatalogue loaded;
    if (argc == 4) {
        if (!pc::load_catalogue_file(argv[3], argv[2], loaded)) {
            std::fprintf(stderr, "course_transcript: %s is not a catalogue file\n", argv[3]);
            return 1;
        }
        pc::add_catalogue(loaded.catalogue);
    }
    pc::set_adapter(pc::Adapter::vga);
    if (!pc::set_video_mode(MODE_VGA)) return 1;
    display_mode = MODE_VGA;
    init_scaling();

    std::vector<std::string> languages = transcript_languages();
    const std::string folder = argv[1];
    if (argc >= 3) {
        const std::string language = argv[2];
        if (language != "en" && !pc::find_catalogue(language)) {
            std::fprintf(stderr, "course_transcript: no catalogue of %s\n", language.c_str());
            return 1;
        }
        bool listed = false;
        for (const std::string& known : languages) listed = listed || known == language;
        if (!listed) languages.push_back(language);
        return write_transcript(language, folder, languages) ? 0 : 1;
    }
    bool written = true;
    for (const std::string& language : languages) {
        const std::string into = language == "en" ? folder : folder + "/" + language;
        std::error_code error;
        std::filesystem::create_directories(into, error);
        written = write_transcript(language, into, languages) && written;
    }
    return written ? 0 : 1;
}
