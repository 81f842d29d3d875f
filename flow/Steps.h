#pragma once

#include "SoundCue.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// What a front end does for one step of an event, in the order the steps come. The flow decides;
// the window or the page only applies.

// Whether an event switches a control on, off, or leaves it as it is.
enum class Power { Keep, On, Off };

// The controls that the game switches; the answer field, Sound and Exit are never switched off.
struct ControlSwitches {
    Power begin = Power::Keep;
    Power go = Power::Keep;
    Power cheat = Power::Keep;
    Power operatorBox = Power::Keep;
    Power limit = Power::Keep;

    friend bool operator==(const ControlSwitches&, const ControlSwitches&) = default;
};

// Texts are UTF-8, already put into the language of the front end by the quiz's text hook.
struct ShowProblem { // into the problem label
    std::string text;
    friend bool operator==(const ShowProblem&, const ShowProblem&) = default;
};
struct ShowScore { // into the score label: the score line or a verdict
    std::string text;
    friend bool operator==(const ShowScore&, const ShowScore&) = default;
};
struct ShowAnswer { // the value of the answer field, which has no bounds
    int32_t value = 0;
    friend bool operator==(const ShowAnswer&, const ShowAnswer&) = default;
};
struct ShowCaption { // the main window's own title; never the application title
    std::string text;
    friend bool operator==(const ShowCaption&, const ShowCaption&) = default;
};
struct Switch {
    ControlSwitches switches;
    friend bool operator==(const Switch&, const Switch&) = default;
};
// Always the last step a call returns: the front end plays the cue to its end and then tells the
// flow that it ended or failed, which returns the event's remaining steps.
struct StartCue {
    SoundCue cue = SoundCue::Right;
    friend bool operator==(const StartCue&, const StartCue&) = default;
};
// Shows the error of the cue that failed during this event; the event's last step.
struct ShowCueError {
    friend bool operator==(const ShowCueError&, const ShowCueError&) = default;
};
// Ends the game: the window closes, which ends the program.
struct EndGame {
    friend bool operator==(const EndGame&, const EndGame&) = default;
};

using Step = std::variant<ShowProblem, ShowScore, ShowAnswer, ShowCaption, Switch, StartCue,
                          ShowCueError, EndGame>;
using Steps = std::vector<Step>;
