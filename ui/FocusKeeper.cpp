#include "FocusKeeper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

FocusKeeper::FocusKeeper(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

FocusKeeper::~FocusKeeper() {
    qApp->removeEventFilter(this);
}

bool FocusKeeper::InWindow(QObject* object) const {
    return object->isWidgetType() && static_cast<QWidget*>(object)->window() == window_;
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusOut:
        if (InWindow(watched) && watched != window_ &&
            !static_cast<QWidget*>(watched)->isEnabled()) {
            // Qt is handing the focus on from a control just switched off; the window takes it
            // instead, before the next control sees any of it.
            window_->setFocus(Qt::OtherFocusReason);
        }
        break;
    case QEvent::KeyPress:
        // The window takes no focus of its own, so holding it means a control was switched off.
        if (watched == window_ && QApplication::focusWidget() == window_) {
            return GiveTab(*static_cast<QKeyEvent*>(event));
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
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
    const auto takesTab = [this](const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled() &&
               w->isVisibleTo(window_) && window_->isAncestorOf(w);
    };
    // The window heads its own tab chain, so the chain runs from just after it round to it.
    for (QWidget* w = first ? window_->nextInFocusChain() : window_->previousInFocusChain();
         w != window_; w = first ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (takesTab(w)) {
            return w;
        }
    }
    return nullptr;
}
