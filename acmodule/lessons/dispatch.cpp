// dispatch - the page loop's entries, one for every row of the page table:
// lesson rows run show_page with (x, top y, lines), quiz rows the quiz page
// with (question lines, choices), the demonstrations their own routines.
#include "lessons/dispatch.h"

#include <iterator>

#include "demos/sweep_demo.h"
#include "lessons/page_table.h"
#include "lessons/show_page.h"
#include "quiz/quiz_catalogue.h"

namespace {

struct DemoRoutine {
    int16_t page;
    PageRoutine routine;
};

constexpr DemoRoutine demo_routines[] = {
    {396, capacitor_sweep_demo},
    {399, inductor_sweep_demo},
};

DispatchEntry dispatch_entry(int index) {
    const PageRow& row = page_table[index];
    DispatchEntry entry = {row.page, row.kind, nullptr, 0, 0, 0};
    switch (row.kind) {
    case PageKind::lesson:
        entry.routine = show_page;
        entry.arg1 = row.panel_x;
        entry.arg2 = row.top_y;
        entry.arg3 = row.line_count;
        break;
    case PageKind::quiz:
        if (const QuizRecord* quiz = find_quiz(row.page)) {
            entry.routine = quiz_page;
            entry.arg1 = quiz->question_lines;
            entry.arg2 = quiz->choices;
        }
        break;
    case PageKind::demonstration:
        for (const DemoRoutine& demo : demo_routines)
            if (demo.page == row.page) entry.routine = demo.routine;
        entry.arg1 = row.panel_x;
        entry.arg2 = row.top_y;
        entry.arg3 = row.line_count;
        break;
    }
    return entry;
}

}  // namespace

// A constant array is initialised element by element; the rows come from
// the page table (which is constant-initialised, so it is ready first).
#define ENTRIES_8(i)                                                                 \
    dispatch_entry(i), dispatch_entry(i + 1), dispatch_entry(i + 2), dispatch_entry(i + 3), \
        dispatch_entry(i + 4), dispatch_entry(i + 5), dispatch_entry(i + 6),             \
        dispatch_entry(i + 7)

const DispatchEntry page_dispatch[] = {
    ENTRIES_8(0),  ENTRIES_8(8),  ENTRIES_8(16), ENTRIES_8(24), ENTRIES_8(32),
    ENTRIES_8(40), ENTRIES_8(48), ENTRIES_8(56), ENTRIES_8(64), ENTRIES_8(72),
    ENTRIES_8(80), ENTRIES_8(88), ENTRIES_8(96), ENTRIES_8(104),
};

#undef ENTRIES_8

static_assert(std::size(page_dispatch) == PAGE_TABLE_SIZE);

const int page_dispatch_count = PAGE_TABLE_SIZE;
