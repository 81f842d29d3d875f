#include "KeepOnScreen.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QRect FitInto(const QRect& frame, const QRect& area) {
    const QSize size = frame.size().boundedTo(area.size());
    const int left = std::clamp(frame.left(), area.left(), area.right() + 1 - size.width());
    const int top = std::clamp(frame.top(), area.top(), area.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

KeepOnScreen::KeepOnScreen(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

bool KeepOnScreen::eventFilter(QObject* watched, QEvent* event) {
    // A spontaneous show is the desktop restoring the window, which it places itself; a
    // maximised or minimised window is placed by the desktop too.
    if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous() &&
        window_->windowState() == Qt::WindowNoState) {
        Fit();
    }
    return QObject::eventFilter(watched, event);
}

void KeepOnScreen::Fit() {
    const QScreen* screen = window_->screen();
    if (!screen) {
        return;
    }
    const QRect frame = window_->frameGeometry();
    const QRect fitted = FitInto(frame, screen->availableGeometry());
    if (fitted == frame) {
        return;
    }
    const QSize border = frame.size() - window_->size();
    window_->resize(fitted.size() - border);
    window_->move(fitted.topLeft());
}
