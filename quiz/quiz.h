#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

// The outcome of judging an answer.
enum class Verdict { Right, RightAfterCheat, Wrong };

// The state and rules of the game: the current problem, the operator and the score.
// Knows nothing of windows; texts go in and come out as UTF-8.
class TQuiz {
public:
    // Returns a uniform integer in [0, n-1]; called only with n >= 1.
    using RandomSource = std::function<int32_t(int32_t n)>;
    // Gives the text to show for one of the rules' English texts, such as "Well done" or
    // "Score = "; a window in another language passes one that looks it up in its translations.
    using TextHook = std::function<std::string(std::string_view english)>;

    // Draws come from a standard engine, seeded by SeedRandom.
    TQuiz() = default;
    // Draws come from `source`, so that a test can script every draw.
    explicit TQuiz(RandomSource source);

    int32_t Number1 = 0;
    int32_t Number2 = 0;
    int32_t Score = 0;      // problems solved without the cheat
    int32_t Completed = 0;  // problems closed by a right answer, cheated or not
    bool Cheated = false;   // the cheat was used on the current problem
    char32_t OpChar = U'+'; // U'+', U'-', U'x' or U'\u00F7'

    void Reset();
    // Takes the operator from the first character of the operator box's text; anything that is
    // not one of the four operators (an empty or malformed text included) means addition.
    void SetOperator(std::string_view text);
    // Draws both operands for the current operator, each within 0..limit (limit 0..200): the
    // difference is never negative and a division is exact, unless every divisor draw misses.
    void randomnumbers(int32_t limit);
    // "7 x 12 = ": the problem as the window shows it, ending with a space.
    std::string ProblemText() const;

    // Opens a new problem: draws it and forgets any earlier cheat.
    void NewProblem(int32_t limit);
    // The answer to the current problem; a division truncates toward zero. Never divides by zero
    // or overflows, whatever the fields hold.
    int32_t CorrectAnswer() const;
    // Judges and counts an answer. A wrong answer leaves the problem open and counts nothing.
    Verdict CheckAnswer(int32_t value);
    // Marks the current problem as cheated and returns its answer.
    int32_t Cheat();
    // "Score = 4/5": problems solved unaided out of problems solved. Only "Score = " goes through
    // the text hook: the numbers and the "/" read the same in every language.
    std::string ScoreText() const;
    // The window title to carry after an answer, given the current one; it changes only at a
    // score of exactly 100 or 1000. The suffix and the new title go through the text hook.
    std::string TitleAfterAnswer(std::string_view title) const;

    // Texts go through `hook` from now on; without one they are the English texts.
    void SetTextHook(TextHook hook);
    // `english` as the window is to show it: through the text hook, if one is set.
    std::string Text(std::string_view english) const;

    void SeedRandom(); // from a clock, once per run
    void SeedRandom(uint64_t seed);
    // A uniform integer in [0, n-1]; 0 when n <= 0.
    int32_t Random(int32_t n);

    // A division keeps drawing divisors until one divides the dividend, at most this many times.
    static constexpr int MaxDivisorDraws = 10000;

private:
    RandomSource source_;
    TextHook textHook_;
    std::mt19937_64 engine_;
};

// Marks one of the rules' English texts where it stands, so that the translators' tool, told to
// read it as Qt's QT_TRANSLATE_NOOP, lists it under `context`; the program sees `english` alone.
#define QUIZ_TEXT(context, english) english

// The score label's text for a verdict: "Well done", "CHEATER" or "Try Harder"; in English, for
// TQuiz::Text to pass on.
std::string_view VerdictText(Verdict verdict);
// The score label's text when the cheat reveals the answer.
//: The cheat has just shown the answer. In the score label: one line 505 pixels wide in
//: 80-pixel letters, about ten letters.
inline constexpr std::string_view CheatText = QUIZ_TEXT("TQuiz", "Cheater");
