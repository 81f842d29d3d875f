/*
 * Checks the arithmetic quiz: how operators are read from text, how operands are drawn, and how
 * answers, score and window title follow. Tests set the public fields of a TQuiz directly when
 * they need a known state, and otherwise draw problems through NewProblem or randomnumbers.
 * Randomness is controlled either by SeedRandom, which makes a run repeatable, or by a function
 * given to the constructor, which scripts each draw. A problem runs from drawing, through
 * CheckAnswer and perhaps Cheat, to the texts built from the result, so the later tests make these
 * calls in that order.
 */
#include "NamedRow.h"
#include "quiz.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The quiz keeps its operator as one code point, while the texts it reads and writes are UTF-8,
// where this sign takes the two bytes C3 B7.
constexpr char32_t Divide = U'\u00F7';

// Each field first gets a value that differs from its reset state, so a field that Reset skipped
// would fail its check.
TEST(Quiz, StartsAndResetsToAdditionOfZeros) {
    TQuiz quiz;
    quiz.Number1 = 5;
    quiz.Number2 = 3;
    quiz.Score = 2;
    quiz.Completed = 4;
    quiz.Cheated = true;
    quiz.OpChar = U'x';
    quiz.Reset();
    EXPECT_EQ(quiz.Number1, 0);
    EXPECT_EQ(quiz.Number2, 0);
    EXPECT_EQ(quiz.Score, 0);
    EXPECT_EQ(quiz.Completed, 0);
    EXPECT_FALSE(quiz.Cheated);
    EXPECT_EQ(quiz.OpChar, U'+');
    EXPECT_EQ(quiz.ProblemText(), "0 + 0 = ");
}

// The text is a view on a string literal, which lives as long as the program, so a row needs no
// copy of it.
struct OperatorCase : NamedRow {
    std::string_view text;
    char32_t expected;
};

class SetOperator : public testing::TestWithParam<OperatorCase> {};

TEST_P(SetOperator, TakesTheFirstCharacterExactly) {
    TQuiz quiz;
    quiz.OpChar = U'-'; // so that a fall back to "+" shows
    // In the rows that expect minus, the preset would already equal the result, and a SetOperator
    // that did nothing would pass. Starting those from "x" closes that gap.
    if (GetParam().expected == U'-') {
        quiz.OpChar = U'x';
    }
    quiz.SetOperator(GetParam().text);
    EXPECT_EQ(quiz.OpChar, GetParam().expected);
}

// Only the four exact signs are taken, and anything else gives plus. The whole first character is
// decoded: C3 alone, B7 alone and the single Latin-1 byte F7 are not valid UTF-8 for the division
// sign, so they fall back. Later characters are ignored, as in "x7", but a leading space is itself
// the first character and is not skipped.
INSTANTIATE_TEST_SUITE_P(
    Quiz, SetOperator,
    testing::Values(OperatorCase{"empty", "", U'+'}, OperatorCase{"start_text", "Operator", U'+'},
                    OperatorCase{"upper_case_x", "X", U'+'}, OperatorCase{"star", "*", U'+'},
                    OperatorCase{"slash", "/", U'+'}, OperatorCase{"colon", ":", U'+'},
                    OperatorCase{"plus", "+", U'+'}, OperatorCase{"minus", "-", U'-'},
                    OperatorCase{"times", "x", U'x'}, OperatorCase{"divide", "\u00F7", Divide},
                    OperatorCase{"x_then_digit", "x7", U'x'},
                    OperatorCase{"minus_then_digit", "-3", U'-'},
                    OperatorCase{"divide_then_text", "\u00F7 please", Divide},
                    OperatorCase{"lone_lead_byte", "\xC3", U'+'},
                    OperatorCase{"stray_continuation", "\xB7", U'+'},
                    OperatorCase{"latin1_divide", "\xF7", U'+'},
                    OperatorCase{"space_first", " x", U'+'}),
    RowName);

// Checks the ranges a draw must respect for the quiz's current operator.
void ExpectDrawWithinLimit(const TQuiz& quiz, int32_t limit) {
    switch (quiz.OpChar) {
    case U'-':
        EXPECT_LE(0, quiz.Number2);
        EXPECT_LE(quiz.Number2, quiz.Number1);
        EXPECT_LE(quiz.Number1, limit);
        break;
    // Division needs a divisor of at least 1 and a dividend that is a whole multiple of it. The
    // upper bound is the limit or 1, whichever is larger, because a limit of 0 still gives 1
    // divided by 1.
    case Divide:
        EXPECT_LE(1, quiz.Number2);
        EXPECT_LE(quiz.Number2, quiz.Number1);
        EXPECT_LE(quiz.Number1, std::max(limit, 1));
        EXPECT_EQ(quiz.Number1 % quiz.Number2, 0) << quiz.ProblemText();
        break;
    // Plus and times share this case: their operands are independent, each from 0 to the limit.
    default:
        EXPECT_TRUE(0 <= quiz.Number1 && quiz.Number1 <= limit) << quiz.ProblemText();
        EXPECT_TRUE(0 <= quiz.Number2 && quiz.Number2 <= limit) << quiz.ProblemText();
    }
}

TEST(Quiz, DrawsKeepEveryOperatorWithinTheLimit) {
    TQuiz quiz;
    quiz.SeedRandom(20261215);
    for (std::string_view op : {"+", "-", "x", "\u00F7"}) {
        quiz.SetOperator(op);
        // The limits include 0 and 1, where ranges shrink to one or two values. At 200 the largest
        // product is 40000, far inside int32_t.
        for (int32_t limit : {0, 1, 2, 20, 199, 200}) {
            for (int draw = 0; draw < 2000; ++draw) {
                quiz.NewProblem(limit);
                ExpectDrawWithinLimit(quiz, limit);
                EXPECT_GE(quiz.CorrectAnswer(), 0);
            }
        }
    }
}

TEST(Quiz, DrawsReachBothEndsOfTheRange) {
    TQuiz quiz;
    quiz.SeedRandom(7);
    // The two trackers start at the wrong ends, 200 and 0, so they can only reach 0 and 20 through
    // values really drawn.
    int32_t smallest = 200;
    int32_t largest = 0;
    for (int draw = 0; draw < 5000; ++draw) {
        quiz.randomnumbers(20);
        smallest = std::min({smallest, quiz.Number1, quiz.Number2});
        largest = std::max({largest, quiz.Number1, quiz.Number2});
    }
    EXPECT_EQ(smallest, 0);
    EXPECT_EQ(largest, 20);
}

TEST(Quiz, TinyLimitsGiveFixedProblems) {
    struct Case {
        std::string_view op;
        int32_t limit;
        int32_t number1;
        int32_t number2;
    };
    // A limit of 0 leaves a single choice for each operand. Division starts at 1 instead, so
    // limits 0 and 1 both give 1 divided by 1.
    for (const Case& c : {Case{"+", 0, 0, 0}, Case{"-", 0, 0, 0}, Case{"x", 0, 0, 0},
                          Case{"\u00F7", 0, 1, 1}, Case{"\u00F7", 1, 1, 1}}) {
        TQuiz quiz;
        quiz.SeedRandom(1);
        quiz.SetOperator(c.op);
        for (int draw = 0; draw < 50; ++draw) {
            quiz.randomnumbers(c.limit);
            EXPECT_EQ(quiz.Number1, c.number1) << c.op << " limit " << c.limit;
            EXPECT_EQ(quiz.Number2, c.number2) << c.op << " limit " << c.limit;
        }
    }
}

TEST(Quiz, DivisionChoosesEveryDivisorAlike) {
    // The dividend draw is pinned to 12; divisor draws come from a seeded engine.
    std::mt19937 engine(42);
    // The lambda holds this flag and the engine by reference, so both are declared before the quiz
    // and outlive it.
    bool dividendDrawn = false;
    // A draw function gets n and returns a value from 0 to n - 1. Operands of a division start at
    // 1, so the returned 11 becomes the dividend 12.
    TQuiz quiz([&](int32_t n) {
        if (!dividendDrawn) {
            dividendDrawn = true;
            return 11;
        }
        return std::uniform_int_distribution<int32_t>(0, n - 1)(engine);
    });
    quiz.SetOperator("\u00F7");
    std::map<int32_t, int> counts;
    constexpr int Problems = 6000;
    for (int problem = 0; problem < Problems; ++problem) {
        // Cleared before each problem, so that its first draw is again the pinned dividend and the
        // draws after it choose the divisor.
        dividendDrawn = false;
        quiz.randomnumbers(200);
        ASSERT_EQ(quiz.Number1, 12);
        ++counts[quiz.Number2];
    }
    const std::map<int32_t, int> divisors{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}, {12, 0}};
    // The loop below sees only divisors that were drawn, so the sizes are compared first to catch
    // one that never came up. Only the keys of the expected map matter.
    ASSERT_EQ(counts.size(), divisors.size());
    for (const auto& [divisor, count] : counts) {
        EXPECT_TRUE(divisors.contains(divisor)) << divisor;
        // 1000 expected each; the bound is more than ten standard deviations wide.
        EXPECT_NEAR(count, Problems / 6, 350) << "divisor " << divisor;
    }
}

TEST(Quiz, DivisionGivesUpAfterTheDrawCapAndTruncates) {
    // Dividend 7; every divisor draw misses: 2, ..., 2 and finally 3.
    int calls = 0;
    // The first call returns 6, giving dividend 7. The following calls return 1, meaning divisor
    // 2, until the last allowed one returns 2, meaning divisor 3. Neither divides 7, so the quiz
    // keeps the last divisor after MaxDivisorDraws tries, and 7 / 3 truncates to 2.
    TQuiz quiz([&](int32_t) {
        ++calls;
        if (calls == 1) {
            return 6;
        }
        return calls == 1 + TQuiz::MaxDivisorDraws ? 2 : 1;
    });
    quiz.SetOperator("\u00F7");
    quiz.NewProblem(20);
    EXPECT_EQ(calls, 1 + TQuiz::MaxDivisorDraws);
    EXPECT_EQ(quiz.Number1, 7);
    EXPECT_EQ(quiz.Number2, 3);
    EXPECT_EQ(quiz.CorrectAnswer(), 2);
    EXPECT_EQ(quiz.CheckAnswer(2), Verdict::Right);
}

TEST(Quiz, DrawsTheFirstOperandFirst) {
    std::vector<int32_t> ranges;
    // Returning n - 1 picks the top of every range while recording its size: 21 values run from 0
    // to 20.
    TQuiz quiz([&](int32_t n) {
        ranges.push_back(n);
        return n - 1;
    });
    quiz.SetOperator("-");
    quiz.randomnumbers(20);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ranges, (std::vector<int32_t>{21, 21}));
    EXPECT_EQ(quiz.Number1, 20);
    EXPECT_EQ(quiz.Number2, 20);
}

TEST(Quiz, RandomIsZeroForEmptyRanges) {
    TQuiz quiz;
    quiz.SeedRandom(3);
    // Random(n) covers 0 to n - 1, so n = 1 leaves only 0. A zero or negative n has no values to
    // choose from and gives 0 as well.
    EXPECT_EQ(quiz.Random(0), 0);
    EXPECT_EQ(quiz.Random(-5), 0);
    EXPECT_EQ(quiz.Random(1), 0);
}

TEST(Quiz, SeededDrawsRepeat) {
    TQuiz first;
    TQuiz second;
    first.SeedRandom(99);
    second.SeedRandom(99);
    // The draws of the two quizzes alternate, so the texts match only if each quiz keeps its own
    // generator state.
    for (int draw = 0; draw < 100; ++draw) {
        first.randomnumbers(200);
        second.randomnumbers(200);
        ASSERT_EQ(first.ProblemText(), second.ProblemText());
    }
}

TEST(Quiz, ProblemTextIsByteExact) {
    struct Case {
        char32_t op;
        int32_t number1;
        int32_t number2;
        std::string_view text;
    };
    // The expected bytes of the division sign are spelled out, independent of the literal's
    // encoding. The trailing space after the equals sign is part of the text.
    for (const Case& c : {Case{U'x', 7, 12, "7 x 12 = "}, Case{Divide, 12, 4, "12 \xC3\xB7 4 = "},
                          Case{U'-', 200, 0, "200 - 0 = "}, Case{U'+', -3, 5, "-3 + 5 = "}}) {
        TQuiz quiz;
        quiz.OpChar = c.op;
        quiz.Number1 = c.number1;
        quiz.Number2 = c.number2;
        EXPECT_EQ(quiz.ProblemText(), c.text);
    }
}

TEST(Quiz, CorrectAnswerNeverDividesByZeroOrOverflows) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    struct Case {
        char32_t op;
        int32_t number1;
        int32_t number2;
        int32_t answer;
    };
    // Results outside int32_t stop at the nearest end: Min / -1 would be one more than Max, so it
    // gives Max, and Min - 1 stays Min. Division by zero gives 0, and other quotients truncate
    // toward zero, so -7 / 2 is -3.
    for (const Case& c :
         {Case{U'+', 7, 12, 19}, Case{U'-', 5, 5, 0}, Case{U'x', 7, 12, 84}, Case{Divide, 12, 4, 3},
          Case{Divide, -7, 2, -3}, Case{Divide, 5, 0, 0}, Case{Divide, Min, -1, Max},
          Case{U'x', Max, Max, Max}, Case{U'+', Max, 1, Max}, Case{U'-', Min, 1, Min}}) {
        TQuiz quiz;
        quiz.OpChar = c.op;
        quiz.Number1 = c.number1;
        quiz.Number2 = c.number2;
        EXPECT_EQ(quiz.CorrectAnswer(), c.answer) << quiz.ProblemText();
    }
}

// A quiz holding 7 x 12 as its open problem.
TQuiz SevenTimesTwelve() {
    // Setting the fields directly skips the draw, so the score, the completed count and the cheat
    // flag keep their starting values.
    TQuiz quiz;
    quiz.OpChar = U'x';
    quiz.Number1 = 7;
    quiz.Number2 = 12;
    return quiz;
}

TEST(Quiz, WrongAnswersDoNotCount) {
    TQuiz quiz = SevenTimesTwelve();
    EXPECT_EQ(quiz.CheckAnswer(80), Verdict::Wrong);
    EXPECT_EQ(quiz.CheckAnswer(-84), Verdict::Wrong);
    EXPECT_EQ(quiz.CheckAnswer(0), Verdict::Wrong);
    // Wrong answers leave the problem open and both counters alone, so the later 84 still earns
    // its full point.
    EXPECT_EQ(quiz.Completed, 0);
    EXPECT_EQ(quiz.CheckAnswer(84), Verdict::Right);
    EXPECT_EQ(quiz.Score, 1);
    EXPECT_EQ(quiz.Completed, 1);
}

TEST(Quiz, CheatRevealsTheAnswerAndWithholdsThePoint) {
    TQuiz quiz = SevenTimesTwelve();
    EXPECT_EQ(quiz.CheckAnswer(80), Verdict::Wrong);
    EXPECT_EQ(quiz.Cheat(), 84);
    // Asking a second time gives the same answer and changes nothing more: solving the problem
    // still adds one to Completed and none to Score.
    EXPECT_EQ(quiz.Cheat(), 84);
    EXPECT_EQ(quiz.CheckAnswer(84), Verdict::RightAfterCheat);
    EXPECT_EQ(quiz.Score, 0);
    EXPECT_EQ(quiz.Completed, 1);
}

TEST(Quiz, CheatStaysWithTheProblemUntilTheNextOne) {
    TQuiz quiz = SevenTimesTwelve();
    quiz.Cheat();
    // A wrong answer must not clear the flag, or one deliberate miss after cheating would win back
    // the point. Only the next problem clears it, which is why the final text is 1/2: two solved,
    // one unaided.
    EXPECT_EQ(quiz.CheckAnswer(85), Verdict::Wrong);
    EXPECT_TRUE(quiz.Cheated);
    EXPECT_EQ(quiz.CheckAnswer(84), Verdict::RightAfterCheat);
    quiz.SeedRandom(5);
    quiz.NewProblem(20);
    EXPECT_FALSE(quiz.Cheated);
    EXPECT_EQ(quiz.CheckAnswer(quiz.CorrectAnswer()), Verdict::Right);
    EXPECT_EQ(quiz.ScoreText(), "Score = 1/2");
}

TEST(Quiz, ScoreTextCountsUnaidedOutOfSolved) {
    TQuiz quiz;
    quiz.SeedRandom(11);
    EXPECT_EQ(quiz.ScoreText(), "Score = 0/0");
    for (int problem = 0; problem < 5; ++problem) {
        quiz.NewProblem(20);
        // One of the five problems is cheated, so it counts as solved but earns no point: 4/5.
        if (problem == 2) {
            quiz.Cheat();
        }
        quiz.CheckAnswer(quiz.CorrectAnswer());
    }
    EXPECT_EQ(quiz.ScoreText(), "Score = 4/5");
}

TEST(Quiz, ZeroIsRightWhenTheAnswerIsZero) {
    TQuiz quiz;
    quiz.SeedRandom(2);
    quiz.SetOperator("-");
    // With limit 0 the problem is 0 - 0, so an answer of 0 has to count as a real answer, not as a
    // missing one.
    quiz.NewProblem(0);
    EXPECT_EQ(quiz.CheckAnswer(0), Verdict::Right);
}

TEST(Quiz, VerdictTexts) {
    EXPECT_EQ(VerdictText(Verdict::Right), "Well done");
    EXPECT_EQ(VerdictText(Verdict::RightAfterCheat), "CHEATER");
    EXPECT_EQ(VerdictText(Verdict::Wrong), "Try Harder");
    EXPECT_EQ(CheatText, "Cheater");
}

TEST(Quiz, TitleChangesOnlyAtTheMilestones) {
    const std::string suffix = " -- Well done Brinsel you are very good at Maths";
    const std::string thousand = "Tovix -- WELL DONE LITTLE'UN SOON YOU WILL BE BETTER THAN ME";
    struct Case {
        int32_t score;
        std::string title;
        std::string expected;
    };
    // Only the exact scores 100 and 1000 change the title. At 100 the suffix is appended even if
    // it is already there, at 1000 the whole title is replaced, and the neighbours 99, 101, 999
    // and 1001 return it as passed in.
    for (const Case& c :
         {Case{99, "Tovix", "Tovix"}, Case{100, "Tovix", "Tovix" + suffix},
          Case{100, "Tovix" + suffix, "Tovix" + suffix + suffix},
          Case{101, "Tovix" + suffix, "Tovix" + suffix},
          Case{999, "Tovix" + suffix, "Tovix" + suffix},
          Case{1000, "Tovix" + suffix + suffix, thousand}, Case{1001, thousand, thousand}}) {
        TQuiz quiz;
        quiz.Score = c.score;
        EXPECT_EQ(quiz.TitleAfterAnswer(c.title), c.expected) << "score " << c.score;
    }
}

TEST(Quiz, TitleGrowsWithEveryAnswerWhileTheScoreStaysAtAHundred) {
    const std::string suffix = " -- Well done Brinsel you are very good at Maths";
    TQuiz quiz = SevenTimesTwelve();
    quiz.Score = 99;
    std::string title = "Tovix";
    // A right answer reaches 100, then a wrong one and a cheated one leave it there.
    quiz.CheckAnswer(84);
    title = quiz.TitleAfterAnswer(title);
    quiz.CheckAnswer(1);
    title = quiz.TitleAfterAnswer(title);
    // Cheating withholds the point, so the right answer below leaves the score at 100 and the
    // title gains its third suffix.
    quiz.Cheat();
    EXPECT_EQ(quiz.CheckAnswer(84), Verdict::RightAfterCheat);
    title = quiz.TitleAfterAnswer(title);
    EXPECT_EQ(title, "Tovix" + suffix + suffix + suffix);
}

// Every text of the rules goes through the hook, and only the words do: numbers and the title
// the window passes in are left alone.
TEST(Quiz, TextHookSeesEveryTextAndOnlyTheWords) {
    const std::string suffix = " -- Well done Brinsel you are very good at Maths";
    const std::string thousand = "Tovix -- WELL DONE LITTLE'UN SOON YOU WILL BE BETTER THAN ME";
    TQuiz quiz = SevenTimesTwelve();
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "<" + std::string(...).
    quiz.SetTextHook([](std::string_view english) {
        std::string marked = "<";
        marked.append(english);
        marked.push_back('>');
        return marked;
    });
    quiz.Score = 4;
    quiz.Completed = 5;
    EXPECT_EQ(quiz.ScoreText(), "<Score = >4/5");
    // VerdictText and CheatText give the plain English words; the hook applies only when they are
    // passed through Text.
    EXPECT_EQ(quiz.Text(VerdictText(Verdict::Wrong)), "<Try Harder>");
    EXPECT_EQ(quiz.Text(CheatText), "<Cheater>");
    quiz.Score = 100;
    // At 100 the hook gets just the suffix, so the caller's title stays outside the marks. At 1000
    // the fixed text replaces that title and is marked whole, and at 7 the hook adds nothing.
    EXPECT_EQ(quiz.TitleAfterAnswer("Titel"), "Titel<" + suffix + ">");
    quiz.Score = 1000;
    EXPECT_EQ(quiz.TitleAfterAnswer("Titel"), "<" + thousand + ">");
    quiz.Score = 7;
    EXPECT_EQ(quiz.TitleAfterAnswer("Titel"), "Titel");
}

TEST(Quiz, WithoutATextHookTextsAreTheEnglishOnes) {
    const TQuiz quiz;
    EXPECT_EQ(quiz.Text("Well done"), "Well done");
    EXPECT_EQ(quiz.Text(""), "");
}

} // namespace
