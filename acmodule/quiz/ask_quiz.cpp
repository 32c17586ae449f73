// ask_quiz - a quiz on the screen: its question and choices on a cleared
// frame, the answer read with F1-F5 and F10, and the answer handed in traced.
#include "quiz/ask_quiz.h"

#include <string>

#include "draw/panels.h"
#include "draw/screen_frame.h"
#include "platform/trace.h"
#include "quiz/answer_selection.h"
#include "runner/status.h"

QuizOutcome ask_quiz(const QuizRecord& quiz) {
    const int16_t choices = lines_in(quiz.choices);
    const QuizRecord shown = shown_quiz(quiz);
    clear_status_line();
    clear_text_area();
    show_question(shown.question, lines_in(shown.question));
    show_choices(shown.choices, choices);
    const Answer answer = read_answer(choices);
    if (answer.halted) return QuizOutcome::halted;
    // The course shell and the browser's LMS record follow the answers here.
    if (pc::tracing())
        pc::trace("quiz " + std::to_string(quiz.page) + " " + std::to_string(answer.mask) + " " +
                  std::to_string(quiz.expected_mask));
    return answer.mask == quiz.expected_mask ? QuizOutcome::right : QuizOutcome::wrong;
}
