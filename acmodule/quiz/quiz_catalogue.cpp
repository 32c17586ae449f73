// quiz_catalogue - the sixteen quizzes and the page routine that asks them.
// Depends on: answer_selection, text_lines, the runner's screen and state.
#include "quiz/quiz_catalogue.h"

#include "lessons/text_lines.h"
#include "quiz/answer_selection.h"
#include "runner/screen.h"
#include "runner/state.h"

// The question lines follow one another from 468 and the choice lines from
// 500, both in the order of this table.
const QuizRecord quiz_catalogue[QUIZ_COUNT] = {
    //  page  question  lines  choice  choices  operation        mask  right  wrong
    {    320,      468,     2,    500,       5, ask_five_choice,    4,   330, 10000},
    {  10010,      470,     2,    505,       5, ask_five_choice,   16,   330, 10020},
    {  10030,      472,     2,    510,       5, ask_five_choice,    4,   330, 10040},
    {    340,      474,     2,    515,       5, ask_five_choice,    8,   350, 11000},
    {  11010,      476,     2,    520,       5, ask_five_choice,    2,   350, 11020},
    {  11030,      478,     2,    525,       5, ask_five_choice,   16,   350, 11040},
    {    360,      480,     3,    530,       5, ask_five_choice,    8,   370, 12000},
    {  12010,      483,     3,    535,       5, ask_five_choice,    4,   370, 12020},
    {    380,      486,     2,    540,       5, ask_five_choice,    1,   390, 13000},
    {  13010,      488,     2,    545,       5, ask_five_choice,    1,   390, 13020},
    {    680,      490,     1,    550,       4, ask_four_choice,    4,   690, 14000},
    {  14010,      491,     1,    554,       4, ask_four_choice,    2,   690, 14020},
    {    700,      492,     2,    558,       4, ask_four_choice,   10,   710, 15000},
    {  15010,      494,     2,    562,       4, ask_four_choice,    9,   710, 15020},
    {    720,      496,     2,    566,       4, ask_four_choice,    3,   730, 16000},
    {  16010,      498,     2,    570,       5, ask_five_choice,   19,   730, 16020},
};

const QuizRecord* find_quiz(int16_t page) {
    for (const QuizRecord& quiz : quiz_catalogue)
        if (quiz.page == page) return &quiz;
    return nullptr;
}

void quiz_page(int16_t question_lines, int16_t choices, int16_t) {
    const QuizRecord* quiz = find_quiz(current_page);
    if (!quiz) return;
    clear_status_line();
    clear_text_area();
    show_question(&text_lines[quiz->first_question], question_lines);
    show_choices(&text_lines[quiz->first_choice], choices);
    const int16_t right = quiz->ask(quiz->expected_mask);
    // ESC has left PAGE_HALTED, which ends the module like ESC on a lesson page.
    if (current_page == PAGE_HALTED) return;
    current_page = right ? quiz->next_if_right : quiz->next_if_wrong;
}
