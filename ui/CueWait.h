#pragma once

#include "ApplicationEventFilter.h"

#include <chrono>

// The window's side of a cue's wait: the handler still waits for the cue's end before its next
// step, but meanwhile the window paints, answers the desktop and can be closed. The child's clicks
// and keys made during the cue are dropped, not kept for afterwards, so that three impatient
// clicks of GO do not become three more answers and cues. Only `exit`, the window's own way to
// end the program, still takes input, as the desktop's close does.
class CueWait : public ApplicationEventFilter {
    Q_OBJECT
public:
    CueWait(QWidget* window, const QWidget* exit) : ApplicationEventFilter(window), exit_(exit) {}

    // Serves the application's events for at most `time`, dropping the window's input.
    void Serve(std::chrono::milliseconds time);
    // A cue's wait is under way: a handler asked for now, which no click can do but a screen
    // reader's action can, is not run inside it.
    bool Serving() const { return serving_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget* exit_;
    bool serving_ = false;
};
