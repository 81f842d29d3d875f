#pragma once

#include "Steps.h"
#include "quiz.h"

#include <cstdint>
#include <string_view>

// The game's events as the window's handlers meet them: each call does what the event does to the
// quiz and returns the steps the front end applies, in order. A step that plays a cue ends what a
// call returns; the rest of the event comes from CueEnded or CueFailed, once the front end has
// played it. Meanwhile no event but Exit is taken: what the child does during a cue is dropped,
// not kept for afterwards.
class GameFlow {
public:
    // Plays on `quiz`, which must outlive the flow.
    explicit GameFlow(TQuiz& quiz) : quiz_(quiz) {}

    // Once, when the window has been made: seeds the draws and resets the quiz.
    Steps FormCreate();
    // The operator box's text changed, to `text`.
    Steps OperatorChange(std::string_view text);
    // Begin, with `limit` the value of the limit field.
    Steps BtnBeginClick(int32_t limit);
    // GO, with `answer` the value of the answer field, `sound` whether Sound is ticked and
    // `caption` the window's current title.
    Steps BtnGoClick(int32_t answer, bool sound, std::string_view caption);
    // Cheat, with `sound` whether Sound is ticked.
    Steps btnCheatClick(bool sound);
    // Exit: taken at any time, during a cue too.
    Steps btnCloseClick();

    // The cue of the last StartCue step has played to its end, or could not be opened; the
    // event's remaining steps, with the error shown last after a failure.
    Steps CueEnded();
    Steps CueFailed();

    // A StartCue step has been returned and not yet ended or failed.
    bool CueUnderWay() const { return cueUnderWay_; }

private:
    // Returns `steps` up to and including the first StartCue step, and keeps the rest for the
    // cue's end.
    Steps UpToTheCue(Steps steps);

    TQuiz& quiz_;
    bool cueUnderWay_ = false;
    Steps afterCue_;
};
