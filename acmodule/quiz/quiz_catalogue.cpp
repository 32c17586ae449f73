// quiz_catalogue - every quiz of the course as one table, in the order of
// their topics: each main-path quiz followed by the remedial quizzes of its
// chain, each with its topic.  A quiz is its question lines,
// its four or five choices (the first beside F1) and the expected answer as
// a set of keys.  Where a right and a wrong answer lead stands in the page
// table; ask_quiz.cpp shows and reads a quiz.
#include "quiz/quiz_catalogue.h"

#include <string>

#include "platform/language.h"

namespace {

constexpr QuizRecord quizzes[] = {
    // {page, topic (as the LMS and the start page name it; a remedial quiz's
    //  is its main quiz's),
    //  {question lines}, {choices}, expected answer: bit 0 for F1 ... bit 4 for F5}
    {320, "capacitor impedance",
     {"What is the impedance of a 50 microfarad capacitor at",
      "1000 hz?  (Zc = 1 / (2  x  Pi  x  f  x  C))"},
     {"0.003 ohms",
      "0.31 ohms",
      "3.18 ohms",
      "31.8 ohms",
      "314 ohms"},
     4},
    {10010, "capacitor impedance",
     {"What is the impedance of a 2 microfarad capacitor at 200",
      "hz?  (Zc = 1 / (2  x  Pi  x  f  x  C))"},
     {"0.003 ohms",
      "0.398 ohms",
      "2.51 ohms",
      "39.8 ohms",
      "397 ohms"},
     16},
    {10030, "capacitor impedance",
     {"What is the impedance of a 30 microfarad capacitor at",
      "2500 hz?  (Zc = 1 / (2  x  Pi  x  f  x  C))"},
     {"0.002 ohms",
      "0.471 ohms",
      "2.122 ohms",
      "21.22 ohms",
      "471 ohms"},
     4},
    {340, "inductor impedance",
     {"What is the impedance of a 2 millihenry inductor at",
      "1000 hz?  ( Zl = ( 2  x  Pi  x  f  x  L))"},
     {"0.013 ohms",
      "0.08 ohms",
      "0.80 ohms",
      "12.57 ohms",
      "79.58 ohms"},
     8},
    {11010, "inductor impedance",
     {"What is the impedance of a 0.5 millihenry inductor at",
      "200 hz?  ( Zl = ( 2  x  Pi  x  f  x  L))"},
     {"0.001 ohms",
      "0.628 ohms",
      "1.59 ohms",
      "6.28 ohms",
      "1591 ohms"},
     2},
    {11030, "inductor impedance",
     {"What is the impedance of a 10 millihenry inductor at",
      "2500 hz?  ( Zl = ( 2  x  Pi  x  f  x  L))"},
     {"0.006 ohms",
      "0.157 ohms",
      "6.366 ohms",
      "63.66 ohms",
      "157 ohms"},
     16},
    {360, "capacitor crossover frequency",
     // the blank after the question mark belongs to the line
     {"What is the crossover frequency of a 2-ohm resistor in",
      "series with a 100 microfarad capacitor? ",
      "( f = 1 / ( 2.6038  x  R  x  C ))"},
     {"20 hz",
      "192 hz",
      "500 hz",
      "1920 hz",
      "5000 hz"},
     8},
    {12010, "capacitor crossover frequency",
     {"What is the crossover frequency of a 4-ohm resistor in",
      "series with a 150 microfarad capacitor?",
      "( f = 1 / ( 2.6038  x  R  x  C ))"},
     {"64 hz",
      "166 hz",
      "640 hz",
      "1667 hz",
      "5000 hz"},
     4},
    {380, "inductor crossover frequency",
     {"  What is the crossover frequency of a 4-ohm resistor in",
      "series with a 10 mH inductor?  ( f = R / ( 15.162  x  L) )"},
     {"26 hz",
      "40 hz",
      "260 hz",
      "400 hz",
      "5000 hz"},
     1},
    {13010, "inductor crossover frequency",
     {"What is the crossover frequency of a 2-ohm resistor in",
      "series with a 2 mH inductor?  ( f = R / ( 15.162  x  L) )"},
     {"66 hz",
      "100 hz",
      "660 hz",
      "1000 hz",
      "5000 hz"},
     1},
    {680, "harmonics",
     {"What frequency is the 4th harmonic of 1200 hz?"},
     {"480 hz",
      "3000 hz",
      "4800 hz",
      "6000 hz"},
     4},
    {14010, "harmonics",
     {"What frequency is the 3rd harmonic of 500 hz?"},
     {"1000 hz",
      "1500 hz",
      "3000 hz",
      "4500 hz"},
     2},
    {700, "pink and white noise",
     {"Which of the following characteristics apply to pink",
      "noise?"},
     {"There is equal energy at each frequency",
      "There is equal energy in each octave band",
      "There is more energy at high frequencies",
      "Pink noise is similar to white noise"},
     10},
    {15010, "pink and white noise",
     {"Which of the following characteristics apply to white",
      "noise?"},
     {"There is equal energy at each frequency",
      "There is equal energy in each octave band",
      "There is more energy at low frequencies",
      "White noise is similar to pink noise"},
     9},
    {720, "transients",
     {"Which of the following are characteristics of a",
      "transient signal."},
     {"The signal dies out",
      "The transient is composed of higher frequencies",
      "The transient is composed of lower frequencies",
      "Transients are primarily reproduced by subwoofers"},
     3},
    {16010, "transients",
     {"Which of the following are characteristics of a",
      "transient signal?"},
     {"The transient contains higher frequencies",
      "The transient dies out",
      "The transient contains lower frequencies",
      "Transients are primarily produced by woofers",
      "Transients are sharper sounds during an attack"},
     19},
};

}  // namespace

const std::span<const QuizRecord> quiz_catalogue = quizzes;

const QuizRecord* find_quiz(int16_t page) {
    for (const QuizRecord& quiz : quiz_catalogue)
        if (quiz.page == page) return &quiz;
    return nullptr;
}

QuizRecord shown_quiz(const QuizRecord& quiz) {
    QuizRecord shown = quiz;
    const std::string context = "quiz " + std::to_string(quiz.page);
    pc::tr_lines(context, shown.question, MAX_QUESTION_LINES);
    for (int i = 0; i < MAX_CHOICES && shown.choices[i]; ++i)
        shown.choices[i] = pc::tr((context + " F" + std::to_string(i + 1)).c_str(), shown.choices[i]);
    return shown;
}
