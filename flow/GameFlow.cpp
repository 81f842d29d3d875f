#include "GameFlow.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace {

// Which controls each event switches on and off; Keep leaves a control as it is.
// clang-format off
//                                          Begin        GO           Cheat        Operator     Limit
constexpr ControlSwitches OnFormCreate     {Power::Keep, Power::Off,  Power::Off,  Power::Keep, Power::Keep};
constexpr ControlSwitches OnOperatorChange {Power::Keep, Power::Keep, Power::Off,  Power::Keep, Power::Keep};
constexpr ControlSwitches OnBegin          {Power::Off,  Power::On,   Power::Off,  Power::Off,  Power::Off};
constexpr ControlSwitches OnRightAnswer    {Power::On,   Power::Off,  Power::Off,  Power::On,   Power::On};
constexpr ControlSwitches OnWrongAnswer    {Power::Keep, Power::Keep, Power::On,   Power::Keep, Power::Keep};
// clang-format on

} // namespace

Steps GameFlow::FormCreate() {
    quiz_.SeedRandom();
    quiz_.Reset();
    return {Switch{OnFormCreate}};
}

Steps GameFlow::OperatorChange(std::string_view text) {
    if (cueUnderWay_) {
        return {};
    }
    quiz_.SetOperator(text);
    return {Switch{OnOperatorChange}};
}

Steps GameFlow::BtnBeginClick(int32_t limit) {
    if (cueUnderWay_) {
        return {};
    }
    quiz_.NewProblem(limit);
    return {ShowProblem{quiz_.ProblemText()}, ShowScore{quiz_.ScoreText()}, Switch{OnBegin}};
}

Steps GameFlow::BtnGoClick(int32_t answer, bool sound, std::string_view caption) {
    if (cueUnderWay_) {
        return {};
    }
    const Verdict verdict = quiz_.CheckAnswer(answer);
    Steps steps{ShowScore{quiz_.Text(VerdictText(verdict))}};
    // A cue sounds the verdict, so it plays once the verdict is complete: a wrong answer's verdict
    // offers Cheat, so Cheat comes on before its cue; a right answer's verdict is "Well done" and
    // the point, and closing the problem is the step after it, so Begin, the operator and the
    // limit come back only once the cue has been heard.
    if (verdict == Verdict::Wrong) {
        steps.emplace_back(Switch{OnWrongAnswer});
        if (sound) {
            steps.emplace_back(StartCue{SoundCue::Wrong});
        }
    } else {
        if (verdict == Verdict::Right && sound) {
            steps.emplace_back(StartCue{SoundCue::Right});
        }
        steps.emplace_back(Switch{OnRightAnswer});
    }
    // Worked out now: nothing else changes the title while the cue plays.
    steps.emplace_back(ShowCaption{quiz_.TitleAfterAnswer(caption)});
    return UpToTheCue(std::move(steps));
}

Steps GameFlow::btnCheatClick(bool sound) {
    if (cueUnderWay_) {
        return {};
    }
    Steps steps{ShowScore{quiz_.Text(CheatText)}, ShowAnswer{quiz_.Cheat()}};
    if (sound) {
        steps.emplace_back(StartCue{SoundCue::Cheat});
    }
    return UpToTheCue(std::move(steps));
}

Steps GameFlow::btnCloseClick() {
    // The cue is stopped, not ended: what its event had left to do still leaves the game as the
    // event meant to, but no error of the cue's is shown.
    Steps steps = std::exchange(afterCue_, {});
    cueUnderWay_ = false;
    steps.emplace_back(EndGame{});
    return steps;
}

Steps GameFlow::CueEnded() {
    cueUnderWay_ = false;
    return std::exchange(afterCue_, {});
}

Steps GameFlow::CueFailed() {
    if (!cueUnderWay_) {
        return {};
    }
    // Shown last: a right answer whose cue failed still closes its problem, which a further GO
    // would otherwise count again, and still changes the title.
    Steps steps = CueEnded();
    steps.emplace_back(ShowCueError{});
    return steps;
}

Steps GameFlow::UpToTheCue(Steps steps) {
    // Not std::ranges: Debian 12's emscripten (libc++ 14) has none of its algorithms.
    const auto cue = std::find_if(steps.begin(), steps.end(), [](const Step& step) {
        return std::holds_alternative<StartCue>(step);
    });
    if (cue == steps.end()) {
        return steps;
    }
    const auto rest = std::next(cue);
    afterCue_.assign(std::make_move_iterator(rest), std::make_move_iterator(steps.end()));
    steps.erase(rest, steps.end());
    cueUnderWay_ = true;
    return steps;
}
