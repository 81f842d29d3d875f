#pragma once

#include "ApplicationEventFilter.h"

class QKeyEvent;

// Keeps the keyboard focus of one window when the focused control is switched off: instead of
// Qt's move to the next control, the window itself holds the focus, and the next Tab goes to the
// first available control in the tab order, Shift+Tab to the last. So after a right answer sent
// from the keyboard, Tab finds Begin again rather than the control after GO.
class FocusKeeper : public ApplicationEventFilter {
    Q_OBJECT
public:
    explicit FocusKeeper(QWidget* window) : ApplicationEventFilter(window) {}

    // For the window's focusNextPrevChild, which Qt calls when the focused control is switched
    // off: gives the focus to `window` and returns true if that is why it was called. Taking the
    // focus there, before Qt hands it to the next control, means no control ever has it in
    // between, so a screen reader is told only of the window.
    static bool HoldForSwitchedOff(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first (or last) control in the tab chain that Tab may give the focus to.
    QWidget* EndOfChain(bool first) const;
    bool GiveTab(const QKeyEvent& key);
};
