// course_pages - runs a row of the page table: a lesson row through
// show_page, a quiz row through its quiz, a demonstration row through its
// sweep, each with the text its page number names, and says each in words
// (page_words; the quiz and the sweep add what they show).
#include "lessons/course_pages.h"

#include "demos/sweep_demo.h"
#include "display/display_mode.h"
#include "draw/panels.h"
#include "lessons/lesson_text.h"
#include "lessons/page_table.h"
#include "lessons/page_words.h"
#include "lessons/show_page.h"
#include "platform/screen_description.h"
#include "platform/trace.h"
#include "quiz/quiz_catalogue.h"
#include "quiz/ask_quiz.h"
#include "runner/current_page.h"
#include "runner/status.h"

namespace {

bool has_page(int16_t page) { return find_page_row(page) != nullptr; }

void run_quiz(const PageRow& row) {
    const QuizRecord* quiz = find_quiz(row.page);
    if (!quiz) return;
    pc::describe_screen({page_heading(row.page)});
    switch (ask_quiz(*quiz)) {
    case QuizOutcome::right: current_page = row.next; break;
    case QuizOutcome::wrong: current_page = row.next_if_wrong; break;
    case QuizOutcome::halted: current_page = PAGE_HALTED; break;
    }
}

void run_demonstration(const PageRow& row) {
    const PageText* text = find_page_text(row.page);
    if (!row.sweep || !text) return;
    pc::describe_screen(page_words(row, display_mode));
    const PageText shown = shown_text(*text);
    run_sweep_demo(*row.sweep, shown.lines, lines_in(shown.lines), row.panel_x, row.top_y);
    current_page = row.next;
    show_status_line(row.page);
}

PageKind run_page(int16_t page) {
    const PageRow& row = *find_page_row(page);
    switch (row.kind) {
    case PageKind::lesson: {
        std::vector<std::string> words = page_words(row, display_mode);
        words.push_back(pc::utf8_of_cells(lesson_keys()));
        pc::describe_screen(std::move(words));
        show_page(row);
        break;
    }
    case PageKind::quiz: run_quiz(row); break;
    case PageKind::demonstration: run_demonstration(row); break;
    }
    return row.kind;
}

}  // namespace

constexpr CoursePages course_pages = {has_page, run_page};
