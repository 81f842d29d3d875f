#include "FocusKeeper.h"

#include <QApplication>
#include <QFocusEvent>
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
            left_ = static_cast<QWidget*>(watched);
            window_->setFocus(Qt::OtherFocusReason);
        }
        break;
    case QEvent::FocusIn:
        if (InWindow(watched) && watched != window_) {
            left_ = nullptr;
        }
        break;
    case QEvent::KeyPress:
        if (watched == window_ && left_ && QApplication::focusWidget() == window_) {
            return ResumeTab(*static_cast<QKeyEvent*>(event));
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool FocusKeeper::ResumeTab(const QKeyEvent& key) {
    const bool backwards = key.key() == Qt::Key_Backtab ||
                           (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier));
    if (!backwards && key.key() != Qt::Key_Tab) {
        return false;
    }
    if (QWidget* next = NextInChain(!backwards)) {
        next->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }
    return true;
}

QWidget* FocusKeeper::NextInChain(bool forward) const {
    const auto takesTab = [this](const QWidget* w) {
        return w != window_ && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
               w->isEnabled() && w->isVisibleTo(window_) && window_->isAncestorOf(w);
    };
    QWidget* w = left_;
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (takesTab(w)) {
            return w;
        }
    } while (w != left_);
    return nullptr;
}
