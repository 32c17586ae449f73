#include "quiz/quiz_catalogue.h"

#include <iterator>
#include <string>
#include <vector>

#include "lessons/page_test_support.h"
#include "lessons/text_lines.h"
#include "quiz/answer_selection.h"

namespace {

struct QuizText {
    int16_t page;
    std::vector<std::string> question;
    std::vector<std::string> choices;
    int16_t mask;
    int16_t right;
    int16_t wrong;
};

const std::string zc = "(Zc = 1 / (2  x  Pi  x  f  x  C))";
const std::string zl = "( Zl = ( 2  x  Pi  x  f  x  L))";
const std::string fc = "( f = 1 / ( 2.6038  x  R  x  C ))";
const std::string fl = "( f = R / ( 15.162  x  L) )";

// The quizzes as the student reads them, in the order they are stored.
const QuizText quizzes[] = {
    {320,
     {"What is the impedance of a 50 microfarad capacitor at", "1000 hz?  " + zc},
     {"0.003 ohms", "0.31 ohms", "3.18 ohms", "31.8 ohms", "314 ohms"}, 4, 330, 10000},
    {10010,
     {"What is the impedance of a 2 microfarad capacitor at 200", "hz?  " + zc},
     {"0.003 ohms", "0.398 ohms", "2.51 ohms", "39.8 ohms", "397 ohms"}, 16, 330, 10020},
    {10030,
     {"What is the impedance of a 30 microfarad capacitor at", "2500 hz?  " + zc},
     {"0.002 ohms", "0.471 ohms", "2.122 ohms", "21.22 ohms", "471 ohms"}, 4, 330, 10040},
    {340,
     {"What is the impedance of a 2 millihenry inductor at", "1000 hz?  " + zl},
     {"0.013 ohms", "0.08 ohms", "0.80 ohms", "12.57 ohms", "79.58 ohms"}, 8, 350, 11000},
    {11010,
     {"What is the impedance of a 0.5 millihenry inductor at", "200 hz?  " + zl},
     {"0.001 ohms", "0.628 ohms", "1.59 ohms", "6.28 ohms", "1591 ohms"}, 2, 350, 11020},
    {11030,
     {"What is the impedance of a 10 millihenry inductor at", "2500 hz?  " + zl},
     {"0.006 ohms", "0.157 ohms", "6.366 ohms", "63.66 ohms", "157 ohms"}, 16, 350, 11040},
    {360,
     {"What is the crossover frequency of a 2-ohm resistor in",
      "series with a 100 microfarad capacitor? ", fc},
     {"20 hz", "192 hz", "500 hz", "1920 hz", "5000 hz"}, 8, 370, 12000},
    {12010,
     {"What is the crossover frequency of a 4-ohm resistor in",
      "series with a 150 microfarad capacitor?", fc},
     {"64 hz", "166 hz", "640 hz", "1667 hz", "5000 hz"}, 4, 370, 12020},
    {380,
     {"  What is the crossover frequency of a 4-ohm resistor in",
      "series with a 10 mH inductor?  " + fl},
     {"26 hz", "40 hz", "260 hz", "400 hz", "5000 hz"}, 1, 390, 13000},
    {13010,
     {"What is the crossover frequency of a 2-ohm resistor in",
      "series with a 2 mH inductor?  " + fl},
     {"66 hz", "100 hz", "660 hz", "1000 hz", "5000 hz"}, 1, 390, 13020},
    {680,
     {"What frequency is the 4th harmonic of 1200 hz?"},
     {"480 hz", "3000 hz", "4800 hz", "6000 hz"}, 4, 690, 14000},
    {14010,
     {"What frequency is the 3rd harmonic of 500 hz?"},
     {"1000 hz", "1500 hz", "3000 hz", "4500 hz"}, 2, 690, 14020},
    {700,
     {"Which of the following characteristics apply to pink", "noise?"},
     {"There is equal energy at each frequency", "There is equal energy in each octave band",
      "There is more energy at high frequencies", "Pink noise is similar to white noise"},
     10, 710, 15000},
    {15010,
     {"Which of the following characteristics apply to white", "noise?"},
     {"There is equal energy at each frequency", "There is equal energy in each octave band",
      "There is more energy at low frequencies", "White noise is similar to pink noise"},
     9, 710, 15020},
    {720,
     {"Which of the following are characteristics of a", "transient signal."},
     {"The signal dies out", "The transient is composed of higher frequencies",
      "The transient is composed of lower frequencies",
      "Transients are primarily reproduced by subwoofers"},
     3, 730, 16000},
    {16010,
     {"Which of the following are characteristics of a", "transient signal?"},
     {"The transient contains higher frequencies", "The transient dies out",
      "The transient contains lower frequencies", "Transients are primarily produced by woofers",
      "Transients are sharper sounds during an attack"},
     19, 730, 16020},
};

TEST(QuizCatalogue, RecordsMatchTheQuizzesWordForWord) {
    ASSERT_EQ(std::size(quizzes), static_cast<size_t>(QUIZ_COUNT));
    int16_t question = 468;
    int16_t choice = 500;
    for (int i = 0; i < QUIZ_COUNT; ++i) {
        const QuizRecord& record = quiz_catalogue[i];
        const QuizText& quiz = quizzes[i];
        ASSERT_EQ(record.page, quiz.page);
        EXPECT_EQ(record.first_question, question) << quiz.page;
        EXPECT_EQ(record.first_choice, choice) << quiz.page;
        ASSERT_EQ(record.question_lines, static_cast<int16_t>(quiz.question.size())) << quiz.page;
        ASSERT_EQ(record.choices, static_cast<int16_t>(quiz.choices.size())) << quiz.page;
        for (int16_t k = 0; k < record.question_lines; ++k)
            EXPECT_EQ(text_lines[record.first_question + k], quiz.question[k]) << quiz.page;
        for (int16_t k = 0; k < record.choices; ++k)
            EXPECT_EQ(text_lines[record.first_choice + k], quiz.choices[k]) << quiz.page;
        EXPECT_EQ(record.ask, record.choices == 4 ? ask_four_choice : ask_five_choice) << quiz.page;
        EXPECT_EQ(record.expected_mask, quiz.mask) << quiz.page;
        EXPECT_EQ(record.next_if_right, quiz.right) << quiz.page;
        EXPECT_EQ(record.next_if_wrong, quiz.wrong) << quiz.page;
        question = static_cast<int16_t>(question + record.question_lines);
        choice = static_cast<int16_t>(choice + record.choices);
    }
    EXPECT_EQ(question, 500);
    EXPECT_EQ(choice, TEXT_LINE_COUNT);
}

class QuizPage : public PageScreen {
protected:
    // Runs the quiz of `page` as the page loop does and returns where it leads.
    static int16_t answer(const QuizRecord& quiz, const std::string& keys) {
        current_page = quiz.page;
        type_keys(keys);
        quiz_page(quiz.question_lines, quiz.choices, 0);
        return current_page;
    }

    static std::string keys_for(int16_t mask) {
        std::string keys;
        for (int bit = 0; bit < 5; ++bit)
            if (mask & (1 << bit)) keys += "<F" + std::to_string(bit + 1) + ">";
        return keys + "<F10>";
    }
};

TEST_F(QuizPage, RightAnswersContinueAndWrongOnesBranch) {
    for (const QuizRecord& quiz : quiz_catalogue) {
        EXPECT_EQ(answer(quiz, keys_for(quiz.expected_mask)), quiz.next_if_right) << quiz.page;
        // The lowest choice that is not expected, alone.
        int16_t wrong = 1;
        while (quiz.expected_mask & wrong) wrong = static_cast<int16_t>(wrong << 1);
        EXPECT_EQ(answer(quiz, keys_for(wrong)), quiz.next_if_wrong) << quiz.page;
        // The right set plus one more is wrong too.
        EXPECT_EQ(answer(quiz, keys_for(static_cast<int16_t>(quiz.expected_mask | wrong))),
                  quiz.next_if_wrong)
            << quiz.page;
        EXPECT_EQ(answer(quiz, "<F10>"), quiz.next_if_wrong) << quiz.page;
    }
}

TEST_F(QuizPage, PartOfASeveralChoiceAnswerIsWrong) {
    const struct {
        int16_t page;
        int16_t subset;
    } cases[] = {{700, 2}, {700, 8}, {15010, 1}, {15010, 8}, {720, 1}, {720, 2},
                 {16010, 3}, {16010, 17}, {16010, 18}, {16010, 16}};
    for (const auto& c : cases) {
        const QuizRecord* quiz = find_quiz(c.page);
        ASSERT_NE(quiz, nullptr);
        EXPECT_EQ(answer(*quiz, keys_for(c.subset)), quiz->next_if_wrong)
            << c.page << " with mask " << c.subset;
    }
}

TEST_F(QuizPage, EscapeLeavesTheModuleHalted) {
    const QuizRecord* quiz = find_quiz(380);
    EXPECT_EQ(answer(*quiz, "<F1><ESC>"), PAGE_HALTED);
}

TEST_F(QuizPage, ShowsItsQuestionAndChoicesOnAClearedFrame) {
    const QuizRecord* quiz = find_quiz(360);
    pc::plot(to_screen_x(700), to_screen_y(550), 5);   // left over from the page before
    answer(*quiz, "<F4><F10>");
    EXPECT_EQ(pc::get_pixel(to_screen_x(700), to_screen_y(550)), 9);
    EXPECT_GT(count_colour(100, 500, 400, 440, 15), 0);   // question lines
    EXPECT_GT(count_colour(150, 300, 300, 140, 14), 0);   // choices
}

}  // namespace
