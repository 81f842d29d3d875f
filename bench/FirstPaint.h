#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>

// Ends the program once `window` has painted its first frame: on the first paint event of the
// window or any of its controls, a queued call runs after the whole frame has been painted,
// prints "first paint" and leaves the event loop. The start-up driver times that line.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QWidget& window, QObject* parent = nullptr)
        : QObject(parent), window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            seen_ = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::puts("first paint");
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    const QWidget& window_;
    bool seen_ = false;
};
