// course_outline - the main path, its quizzes and the remedial quizzes'
// main quizzes, walked over the page table.
// Depends on: the page table and the runner's page numbers.
#include "lessons/course_outline.h"

#include <algorithm>
#include <set>

#include "lessons/page_table.h"
#include "runner/page_loop.h"

namespace {

constexpr int16_t version_1_quizzes[] = {320, 340, 360, 380, 680, 700, 720};

bool on(const std::vector<int16_t>& pages, int16_t page) {
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

// The quizzes met on a wrong answer's way from `quiz` back to the main path:
// lesson pages lead on, remedial quizzes along their own wrong answers.
std::vector<int16_t> remedial_quizzes_of(const PageRow& quiz, const std::vector<int16_t>& path) {
    std::vector<int16_t> met;
    std::set<int16_t> walked;
    for (int16_t page = quiz.next_if_wrong; !on(path, page) && walked.insert(page).second;) {
        const PageRow* row = find_page_row(page);
        if (!row) break;
        if (row->kind == PageKind::quiz) met.push_back(page);
        page = row->kind == PageKind::quiz ? row->next_if_wrong : row->next;
    }
    return met;
}

}  // namespace

const std::span<const int16_t> record_version_1_quizzes = version_1_quizzes;

std::vector<int16_t> main_path() {
    std::vector<int16_t> path;
    for (const PageRow* row = find_page_row(FIRST_PAGE); row && !on(path, row->page); row = find_page_row(row->next))
        path.push_back(row->page);
    return path;
}

std::vector<int16_t> main_quizzes() {
    std::vector<int16_t> quizzes;
    for (int16_t page : main_path())
        if (find_page_row(page)->kind == PageKind::quiz) quizzes.push_back(page);
    return quizzes;
}

int16_t main_quiz_of(int16_t page) {
    const std::vector<int16_t> path = main_path();
    for (int16_t main : main_quizzes()) {
        if (main == page) return main;
        if (on(remedial_quizzes_of(*find_page_row(main), path), page)) return main;
    }
    return 0;
}
