// Writes the whole course as one HTML document for reading and printing,
// made from the page graph: every page of the main path in the order a
// student meets it, with its text, its VGA screen (the pictures'
// descriptions as its text alternative) and each quiz with its choices;
// then, for teachers, the answer key and each remedial chain with its pages.
//
//   course_transcript FOLDER    writes FOLDER/course.html and FOLDER/page-N.png
//
// The output depends on nothing but the course, so the copy in
// docs/transcript/ can be compared byte for byte with a fresh one.
#include <cstdio>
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
#include "platform/fonts.h"
#include "platform/keyboard.h"
#include "platform/options.h"
#include "platform/raster.h"
#include "platform/screen_description.h"
#include "platform/snapshot.h"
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
    return "<a href=\"#page-" + std::to_string(page) + "\">page " + std::to_string(page) + "</a>";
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
        const PageText* text = find_page_text(row.page);
        // F10 waiting ends the sweep at its first key: its screen before any step.
        pc::push_key(pc::Key{0, pc::SCAN_F10});
        run_sweep_demo(*row.sweep, text->lines, lines_in(text->lines), row.panel_x, row.top_y);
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
    out.html += "<p>The sweep starts at 1000 Hz with the voltmeter at 0.0. F1 raises the frequency and F2 lowers "
                "it, by 100 Hz between 100 and 1000 Hz and by 1000 Hz between 1000 and 20000 Hz (from 2000 Hz a "
                "step down goes to 900 Hz).</p>\n"
                "<table class=\"readings\">\n<caption>What the screen shows at each step</caption>\n"
                "<thead><tr><th scope=\"col\">Frequency (Hz)</th><th scope=\"col\">Voltmeter reading</th>"
                "<th scope=\"col\">Z (ohms)</th></tr></thead>\n<tbody>\n";
    for (float f = 100;; f = step_frequency_up(f)) {
        const float z = demo.impedance(f);
        char row[160];
        std::snprintf(row, sizeof row, "<tr><td>%.0f</td><td>%.1f</td><td>%.1f</td></tr>\n", static_cast<double>(f),
                      static_cast<double>(load_reading(z)), static_cast<double>(z));
        out.html += row;
        if (f >= 20000) break;
    }
    out.html += "</tbody>\n</table>\n";
}

void write_quiz(Transcript& out, const QuizRecord& quiz) {
    for (const std::string& paragraph : panel_paragraphs(quiz.question, lines_in(quiz.question)))
        out.html += "<p class=\"question\">" + escaped(paragraph) + "</p>\n";
    out.html += "<ul class=\"choices\">\n";
    const int16_t count = lines_in(quiz.choices);
    for (int16_t i = 0; i < count; ++i) {
        std::string choice;
        for (const std::string& part : panel_paragraphs(&quiz.choices[i], 1)) choice += part;
        out.html += std::string("<li><kbd>") + KEYS[i] + "</kbd> " + escaped(choice) + "</li>\n";
    }
    // A quiz of four choices has no F5.
    out.html += std::string("</ul>\n<p class=\"keys\">Mark one or more answers with F1 to ") + KEYS[count - 1] +
                ", then hand them in with F10.</p>\n";
}

void write_page(Transcript& out, const PageRow& row, const char* level) {
    const std::string number = std::to_string(row.page);
    out.written.insert(row.page);
    out.html += "<section class=\"page\" id=\"page-" + number + "\">\n<" + level + ">Page " + number +
                (row.kind == PageKind::quiz ? ": quiz" : "") + "</" + level + ">\n";
    if (row.kind == PageKind::quiz) {
        if (const QuizRecord* quiz = find_quiz(row.page)) write_quiz(out, *quiz);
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
        for (const std::string& picture : pictures) alt += (alt.empty() ? "" : " ") + picture;
        out.html += "<figure>\n<img src=\"" + image + "\" width=\"640\" height=\"480\" alt=\"" + escaped(alt) +
                    "\">\n<figcaption>The screen of page " + number + " on VGA.</figcaption>\n</figure>\n";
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
        std::string choice;
        for (const std::string& part : panel_paragraphs(&quiz.choices[i], 1)) choice += part;
        keys += (keys.empty() ? "" : "; ") + std::string("<kbd>") + KEYS[i] + "</kbd> " + escaped(choice);
    }
    return keys;
}

void write_answer_key(Transcript& out) {
    out.html += "<h3 id=\"answer-key\">Answer key</h3>\n<table class=\"answers\">\n<thead><tr>"
                "<th scope=\"col\">Quiz</th><th scope=\"col\">Right answer (these marked, no others)</th>"
                "<th scope=\"col\">Right leads to</th><th scope=\"col\">Wrong leads to</th></tr></thead>\n<tbody>\n";
    for (const PageRow& row : page_table) {
        if (row.kind != PageKind::quiz) continue;
        const QuizRecord* quiz = find_quiz(row.page);
        if (!quiz) continue;
        out.html += "<tr><th scope=\"row\">" + link(row.page) + "</th><td>" + answer_keys(*quiz) + "</td><td>" +
                    link(row.next) + "</td><td>" + link(row.next_if_wrong) + "</td></tr>\n";
    }
    out.html += "</tbody>\n</table>\n";
}

// From a main quiz's wrong answer through its remedial pages and quizzes,
// each remedial quiz's wrong answer leading on, to the page of the main
// path the chain returns to.
void write_chains(Transcript& out, const std::vector<const PageRow*>& path) {
    std::set<int16_t> on_path;
    for (const PageRow* row : path) on_path.insert(row->page);
    out.html += "<h3 id=\"remedial-chains\">Remedial chains</h3>\n"
                "<p>A wrong answer to a quiz of the main path leads through remedial pages and further quizzes on "
                "the same topic. A right answer to a remedial quiz goes on as a right answer to the first would "
                "have; the last wrong answer leads back into the lessons.</p>\n";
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
        out.html += "<section class=\"chain\" id=\"chain-" + std::to_string(quiz->page) + "\">\n<h4>After a wrong "
                    "answer to the quiz on " + link(quiz->page) + "</h4>\n<ol>\n";
        for (const PageRow* row : chain) {
            out.html += "<li>" + link(row->page);
            if (row->kind == PageKind::quiz)
                out.html += ", a quiz: right leads to " + link(row->next) + ", wrong to " + link(row->next_if_wrong);
            out.html += "</li>\n";
        }
        out.html += "</ol>\n<p>The chain ends by going back to " + link(back) + ".</p>\n";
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
table { border-collapse: collapse; margin: 0.8em 0; }
th, td { border: 1px solid #999; padding: 0.15em 0.5em; text-align: left; }
table.readings td { text-align: right; }
table.answers th[scope="row"], table.answers td:nth-child(n+3) { white-space: nowrap; }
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: course_transcript FOLDER\n");
        return 2;
    }
    if (pc::register_fonts(pc::executable_folder() + "/fonts") <= 0) {
        std::fprintf(stderr, "course_transcript: no fonts beside the program\n");
        return 1;
    }
    pc::set_adapter(pc::Adapter::vga);
    if (!pc::set_video_mode(MODE_VGA)) return 1;
    display_mode = MODE_VGA;
    init_scaling();

    Transcript out;
    out.folder = argv[1];
    out.html = std::string("<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                           "<title>AC circuits: the course as text</title>\n<style>\n") +
               STYLE +
               "</style>\n</head>\n<body>\n<header>\n<h1>AC circuits: the course as text</h1>\n"
               "<p>Every page of the third module in the order a student meets it: its text, its screen as the VGA "
               "display shows it, with the pictures described in words, and each quiz with its choices. The "
               "frequency sweeps list what their screens show at every step. The answers, and the remedial pages "
               "a wrong answer leads to, are in the <a href=\"#teachers\">teachers' section</a> at the end.</p>\n"
               "<nav aria-label=\"Quizzes\">\n<p>The quizzes:";
    const std::vector<const PageRow*> path = main_path();
    for (const PageRow* row : path)
        if (row->kind == PageKind::quiz) out.html += " " + link(row->page);
    out.html += ". <a href=\"#answer-key\">The answer key.</a></p>\n</nav>\n</header>\n<main>\n";
    for (const PageRow* row : path) write_page(out, *row, "h2");
    out.html += "<section id=\"teachers\">\n<h2>For teachers</h2>\n";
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
        return 1;
    }
    return out.failed ? 1 : 0;
}
