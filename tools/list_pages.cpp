// Prints every page the page loop knows, one a line: page number, kind,
// successor (after a right answer for a quiz), the page a wrong answer leads
// to, and for a quiz its number of choices and the expected answer (bit 0
// for F1); 0 where a column does not apply.  The gallery, the golden screens
// and the end-to-end course model take their pages from here.
#include <cstdio>

#include "draw/panels.h"
#include "lessons/page_table.h"
#include "quiz/quiz_catalogue.h"

int main() {
    for (const PageRow& row : page_table) {
        const char* kind = row.kind == PageKind::lesson ? "lesson"
                           : row.kind == PageKind::quiz ? "quiz"
                                                        : "demonstration";
        const QuizRecord* quiz = row.kind == PageKind::quiz ? find_quiz(row.page) : nullptr;
        std::printf("%d %s %d %d %d %d\n", row.page, kind, row.next, row.next_if_wrong,
                    quiz ? lines_in(quiz->choices) : 0, quiz ? quiz->expected_mask : 0);
    }
    return 0;
}
