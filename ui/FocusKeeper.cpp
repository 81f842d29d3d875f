#include "FocusKeeper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

bool FocusKeeper::HoldForSwitchedOff(QWidget& window) {
    const QWidget* focused = window.focusWidget();
    if (focused == nullptr || focused == &window || focused->isEnabled()) {
        return false;
    }
    window.setFocus(Qt::OtherFocusReason);
    return true;
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    QWidget* window = Window();
    switch (event->type()) {
    case QEvent::FocusOut:
        if (const QWidget* control = InWindow(watched);
            control && control != window && !control->isEnabled()) {
            // A control switched off with its parent loses the focus to nothing rather than
            // asking for the next control; the window takes it instead.
            window->setFocus(Qt::OtherFocusReason);
        }
        break;
    case QEvent::KeyPress:
        // The window takes no focus of its own, so holding it means a control was switched off.
        if (watched == window && QApplication::focusWidget() == window) {
            return GiveTab(*static_cast<QKeyEvent*>(event));
        }
        break;
    default:
        break;
    }
    return ApplicationEventFilter::eventFilter(watched, event);
}

bool FocusKeeper::GiveTab(const QKeyEvent& key) {
    const bool backwards = key.key() == Qt::Key_Backtab ||
                           (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier));
    if (!backwards && key.key() != Qt::Key_Tab) {
        return false;
    }
    if (QWidget* next = EndOfChain(!backwards)) {
        next->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }
    return true;
}

QWidget* FocusKeeper::EndOfChain(bool first) const {
    QWidget* window = Window();
    const auto takesTab = [window](const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled() &&
               w->isVisibleTo(window) && window->isAncestorOf(w);
    };
    // The window heads its own tab chain, so the chain runs from just after it round to it.
    for (QWidget* w = first ? window->nextInFocusChain() : window->previousInFocusChain();
         w != window; w = first ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (takesTab(w)) {
            return w;
        }
    }
    return nullptr;
}
