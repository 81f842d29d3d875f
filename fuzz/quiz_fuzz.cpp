// Drives the quiz with a stream of player actions and checks that its rules always hold.
#include "quiz.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Hands out the fuzz input piece by piece from the front. Reading past the end is allowed and
// gives zeros or a shorter text, so callers need not check the length first.
class ByteStream {
public:
    ByteStream(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return position_ >= size_; }
    uint8_t byte() { return empty() ? 0 : data_[position_++]; }
    // Most significant byte first: 00 00 01 02 gives 258. The bits are gathered unsigned and then
    // copied, so each int32 value can come up, negative ones too.
    int32_t int32() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = (value << 8) | byte();
        }
        int32_t result;
        std::memcpy(&result, &value, sizeof result);
        return result;
    }
    std::string_view text(size_t length) {
        // Cuts the length to what is left: with 10 bytes, 8 of them read, a request for 7 gives 2.
        // The view points into the input and copies nothing.
        length = std::min(length, size_ - std::min(position_, size_));
        std::string_view view(reinterpret_cast<const char*>(data_ + position_), length);
        position_ += length;
        return view;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Checks the numbers just drawn against the rules of the current operator, so it has to run before
// SetOperator can change that operator.
void CheckDraw(const TQuiz& quiz, int32_t limit) {
    if (limit < 0 || limit > 200) {
        return; // the window never asks for these; only the absence of a crash counts
    }
    switch (quiz.OpChar) {
    case U'-':
        Check(0 <= quiz.Number2 && quiz.Number2 <= quiz.Number1 && quiz.Number1 <= limit);
        break;
    case U'\u00F7':
        Check(1 <= quiz.Number2 && quiz.Number2 <= quiz.Number1);
        // A limit of 0 still draws 1 ÷ 1, because the quiz adds 1 to its draw to keep zero out of
        // a division.
        Check(quiz.Number1 <= (limit == 0 ? 1 : limit) && quiz.Number1 % quiz.Number2 == 0);
        break;
    default:
        Check(0 <= quiz.Number1 && quiz.Number1 <= limit);
        Check(0 <= quiz.Number2 && quiz.Number2 <= limit);
    }
    Check(quiz.CorrectAnswer() >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteStream input(data, size);
    TQuiz quiz;
    // The seed comes from the input, so the same input replays the same draws.
    quiz.SeedRandom(input.byte());
    // Whether a problem awaits its answer. The quiz itself would count a second right answer to
    // the same problem, so this stands in for the window's switching GO off.
    bool open = false;
    // Each pass takes at least the byte that picks the action, so the loop ends with the input.
    while (!input.empty()) {
        const int32_t scoreBefore = quiz.Score;
        const int32_t completedBefore = quiz.Completed;
        switch (input.byte() % 4) {
        case 0:
            quiz.SetOperator(input.text(input.byte() % 8));
            Check(quiz.OpChar == U'+' || quiz.OpChar == U'-' || quiz.OpChar == U'x' ||
                  quiz.OpChar == U'\u00F7');
            break;
        case 1: {
            const uint8_t kind = input.byte();
            // Kinds 0 to 199 are the limit itself; 200 to 255 read four more bytes for an
            // arbitrary one.
            const int32_t limit = kind < 200 ? kind % 201 : input.int32();
            quiz.NewProblem(limit);
            Check(!quiz.Cheated);
            CheckDraw(quiz, limit);
            open = true;
            break;
        }
        case 2: {
            if (!open) {
                break;
            }
            const bool tryRight = input.byte() % 2 == 0;
            // Asked for afresh, since the operator may have changed after the draw and the answer
            // with it. Random bytes alone would seldom hit the right answer.
            const int32_t answer = tryRight ? quiz.CorrectAnswer() : input.int32();
            const Verdict verdict = quiz.CheckAnswer(answer);
            if (verdict == Verdict::Wrong) {
                // A wrong answer counts nothing and leaves the problem open for another try.
                Check(quiz.Completed == completedBefore && quiz.Score == scoreBefore);
            } else {
                Check(quiz.Completed == completedBefore + 1);
                // A right answer after Cheat counts as completed but earns no point: 4/5 becomes
                // 4/6.
                Check(quiz.Score == scoreBefore + (verdict == Verdict::Right ? 1 : 0));
                open = false;
            }
            break;
        }
        default:
            if (open) {
                // Cheat runs before the flag is read, as && goes from left to right.
                Check(quiz.Cheat() == quiz.CorrectAnswer() && quiz.Cheated);
            }
        }
        // Holds after every action, because a point is only given along with a completed problem.
        Check(0 <= quiz.Score && quiz.Score <= quiz.Completed);
        (void)quiz.ProblemText();
        (void)quiz.TitleAfterAnswer("Tovix");
    }
    return 0;
}
