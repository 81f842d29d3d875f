#pragma once

#include "ApplicationEventFilter.h"

#include <functional>
#include <utility>

// The window's side of a cue: while it plays, the window paints, answers the desktop and can be
// closed, but the child's clicks and keys are dropped, not kept for afterwards, so that three
// impatient clicks of GO do not become three more answers and cues. Only `exit`, the window's own
// way to end the program, still takes input, as the desktop's close does.
class CueWait : public ApplicationEventFilter {
    Q_OBJECT
public:
    // `waiting` tells whether a cue is under way.
    CueWait(QWidget* window, const QWidget* exit, std::function<bool()> waiting)
        : ApplicationEventFilter(window), exit_(exit), waiting_(std::move(waiting)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget* exit_;
    std::function<bool()> waiting_;
};
