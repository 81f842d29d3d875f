#include "quiz.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace {

constexpr char32_t Plus = U'+';
constexpr char32_t Minus = U'-';
constexpr char32_t Times = U'x';
constexpr char32_t Divide = U'\u00F7';
constexpr std::string_view DivideUtf8 = "\u00F7";

//: Followed by the score, such as 4/5: problems solved unaided out of problems solved. The
//: whole line shares the score label, one line 505 pixels wide in 80-pixel letters, with
//: numbers up to 99/100 and more: keep it short, and keep the space at the end.
constexpr std::string_view ScorePrefix = QUIZ_TEXT("TQuiz", "Score = ");
//: Appended to the window title after each answer while the score is 100, so it keeps its
//: leading space and dashes. Brinsel is a name; the child may be a boy or a girl.
constexpr std::string_view CenturySuffix =
    QUIZ_TEXT("TQuiz", " -- Well done Brinsel you are very good at Maths");
//: The whole window title at a score of 1000, in capitals. The child may be a boy or a girl.
constexpr std::string_view ThousandTitle =
    QUIZ_TEXT("TQuiz", "Tovix -- WELL DONE LITTLE'UN SOON YOU WILL BE BETTER THAN ME");

// limit + 1 as a draw range, without overflowing at the top of the type.
int32_t rangeUpTo(int32_t limit) {
    return limit < std::numeric_limits<int32_t>::max() ? limit + 1 : limit;
}

int32_t saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::string ToUtf8(char32_t op) {
    return op == Divide ? std::string(DivideUtf8) : std::string(1, static_cast<char>(op));
}

} // namespace

TQuiz::TQuiz(RandomSource source) : source_(std::move(source)) {}

void TQuiz::Reset() {
    Number1 = 0;
    Number2 = 0;
    Score = 0;
    Completed = 0;
    Cheated = false;
    OpChar = Plus;
}

void TQuiz::SetOperator(std::string_view text) {
    // The division sign is the only operator outside ASCII; its UTF-8 form can only begin a
    // well-formed text, so a prefix test decides the first character exactly.
    if (text.starts_with(DivideUtf8)) {
        OpChar = Divide;
    } else if (!text.empty() && (text[0] == '+' || text[0] == '-' || text[0] == 'x')) {
        OpChar = static_cast<char32_t>(text[0]);
    } else {
        OpChar = Plus;
    }
}

void TQuiz::randomnumbers(int32_t limit) {
    if (OpChar == Minus) {
        Number1 = Random(rangeUpTo(limit));
        Number2 = Random(rangeUpTo(Number1));
    } else if (OpChar == Divide) {
        Number1 = Random(limit) + 1;
        // Retry until the divisor fits; 1 and Number1 always do, so the cap is a safety net.
        for (int draw = 0; draw < MaxDivisorDraws; ++draw) {
            Number2 = Random(Number1) + 1;
            if (Number1 % Number2 == 0) {
                break;
            }
        }
    } else {
        Number1 = Random(rangeUpTo(limit));
        Number2 = Random(rangeUpTo(limit));
    }
}

std::string TQuiz::ProblemText() const {
    return std::to_string(Number1) + " " + ToUtf8(OpChar) + " " + std::to_string(Number2) + " = ";
}

void TQuiz::NewProblem(int32_t limit) {
    randomnumbers(limit);
    Cheated = false;
}

int32_t TQuiz::CorrectAnswer() const {
    const int64_t a = Number1;
    const int64_t b = Number2;
    switch (OpChar) {
    case Minus:
        return saturate(a - b);
    case Times:
        return saturate(a * b);
    case Divide:
        return b == 0 ? 0 : saturate(a / b);
    default:
        return saturate(a + b);
    }
}

Verdict TQuiz::CheckAnswer(int32_t value) {
    if (value != CorrectAnswer()) {
        return Verdict::Wrong;
    }
    ++Completed;
    if (Cheated) {
        return Verdict::RightAfterCheat;
    }
    ++Score;
    return Verdict::Right;
}

int32_t TQuiz::Cheat() {
    Cheated = true;
    return CorrectAnswer();
}

std::string TQuiz::ScoreText() const {
    return Text(ScorePrefix) + std::to_string(Score) + "/" + std::to_string(Completed);
}

std::string TQuiz::TitleAfterAnswer(std::string_view title) const {
    if (Score == 100) {
        return std::string(title) + Text(CenturySuffix);
    }
    if (Score == 1000) {
        return Text(ThousandTitle);
    }
    return std::string(title);
}

void TQuiz::SetTextHook(TextHook hook) {
    textHook_ = std::move(hook);
}

std::string TQuiz::Text(std::string_view english) const {
    return textHook_ ? textHook_(english) : std::string(english);
}

void TQuiz::SeedRandom() {
    SeedRandom(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void TQuiz::SeedRandom(uint64_t seed) {
    engine_.seed(seed);
}

int32_t TQuiz::Random(int32_t n) {
    if (n <= 0) {
        return 0;
    }
    if (source_) {
        return source_(n);
    }
    return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
}

std::string_view VerdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Right:
        //: A right answer, in the score label: one line 505 pixels wide in 80-pixel letters,
        //: about ten letters.
        return QUIZ_TEXT("TQuiz", "Well done");
    case Verdict::RightAfterCheat:
        //: A right answer handed in after the cheat showed it; the same word as "Cheater", in
        //: capitals. In the score label: one line 505 pixels wide in 80-pixel letters, about
        //: eight capitals.
        return QUIZ_TEXT("TQuiz", "CHEATER");
    case Verdict::Wrong:
        break;
    }
    //: A wrong answer, which the child may try again, in the score label: one line 505 pixels
    //: wide in 80-pixel letters, about ten letters.
    return QUIZ_TEXT("TQuiz", "Try Harder");
}
