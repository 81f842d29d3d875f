#include "KeepOnScreen.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

QRect FitInto(const QRect& frame, const QRect& area, int scrollBar) {
    QSize wanted = frame.size();
    const bool cutWide = wanted.width() > area.width();
    if (cutWide) {
        wanted.rheight() += scrollBar; // the horizontal bar
    }
    if (wanted.height() > area.height()) {
        wanted.rwidth() += scrollBar; // the vertical bar
        if (!cutWide && wanted.width() > area.width()) {
            wanted.rheight() += scrollBar; // which now needs the horizontal one too
        }
    }
    const QSize size = wanted.boundedTo(area.size());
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
    const int scrollBar =
        window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_);
    const QRect fitted = FitInto(frame, screen->availableGeometry(), scrollBar);
    if (fitted == frame) {
        return;
    }
    const QSize border = frame.size() - window_->size();
    window_->resize(fitted.size() - border);
    window_->move(fitted.topLeft());
}
