// describe_course [FILE] - writes the course description that the course
// shell, the browser edition and their tests read (build/bin/course.txt;
// share/acmodule/course.txt when installed), to FILE or standard output, so
// that none of them keeps a copy of the page graph.  One item a line, its
// words separated by blanks; '#' lines say what the next lines are:
//
//   acmodule-course 1                the format and its version
//   first PAGE                       where a new student starts
//   last PAGE                        the page whose F10 completes the module
//   main PAGE CHOICES TOPIC          a main-path quiz, in the order met
//   remedial PAGE MAIN CHOICES TOPIC a remedial quiz and its main quiz
//   record-1 PAGE...                 the quizzes a "1:" record scores, in order
//   question PAGE TEXT               a quiz's question, its lines joined
//   choice PAGE KEY TEXT             one of its choices, beside key F1 to F5
//
// A topic or a text may hold blanks too: it runs to the end of the line.  The
// questions and choices are the English ones, whatever language a student
// reads, so that an LMS records an answer alike in every language.
#include <cstdio>
#include <string>
#include <vector>

#include "draw/panels.h"
#include "lessons/course_outline.h"
#include "lessons/page_table.h"
#include "quiz/quiz_catalogue.h"

namespace {

bool describe_quiz(const char* kind, int16_t page, int16_t main) {
    const QuizRecord* quiz = find_quiz(page);
    if (!quiz || !quiz->topic || !*quiz->topic) {
        std::fprintf(stderr, "describe_course: quiz %d has no topic in the quiz catalogue\n", page);
        return false;
    }
    if (main)
        std::printf("%s %d %d %d %s\n", kind, page, main, lines_in(quiz->choices), quiz->topic);
    else
        std::printf("%s %d %d %s\n", kind, page, lines_in(quiz->choices), quiz->topic);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && !std::freopen(argv[1], "w", stdout)) {
        std::perror(argv[1]);
        return 1;
    }
    const std::vector<int16_t> path = main_path();
    std::printf("acmodule-course 1\n"
                "# Written by the build from acmodule's page table and quiz catalogue.\n"
                "first %d\nlast %d\n", path.front(), path.back());
    bool whole = true;
    std::printf("# main PAGE CHOICES TOPIC: the quizzes of the main path, in the order met\n");
    for (int16_t page : main_quizzes()) whole &= describe_quiz("main", page, 0);
    std::printf("# remedial PAGE MAIN CHOICES TOPIC: each remedial quiz and the main quiz it goes over\n");
    for (const PageRow& row : page_table) {
        const int16_t main = row.kind == PageKind::quiz ? main_quiz_of(row.page) : 0;
        if (main && main != row.page) whole &= describe_quiz("remedial", row.page, main);
    }
    std::printf("# record-1 PAGE...: the quizzes a record \"1:\" scores, one letter each, in this order\n"
                "record-1");
    for (int16_t page : record_version_1_quizzes) std::printf(" %d", page);
    std::printf("\n# question PAGE TEXT, choice PAGE KEY TEXT: each quiz's words in English, for the LMS\n");
    for (const QuizRecord& quiz : quiz_catalogue) {
        std::string question;
        for (const std::string& paragraph : panel_paragraphs(quiz.question, lines_in(quiz.question)))
            question += (question.empty() ? "" : " ") + paragraph;
        std::printf("question %d %s\n", quiz.page, question.c_str());
        for (int i = 0; i < lines_in(quiz.choices); ++i)
            std::printf("choice %d F%d %s\n", quiz.page, i + 1, panel_paragraphs(&quiz.choices[i], 1)[0].c_str());
    }
    return whole && std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
