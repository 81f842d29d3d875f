#pragma once

#include <QObject>

class QWidget;

// The base of the filters that watch every event of the application on behalf of one window:
// an inner part of a control (a spin field's or a box's line edit) gets its events without the
// control seeing them. A filter is a child of its window and stops watching when the window goes.
class ApplicationEventFilter : public QObject {
    Q_OBJECT
public:
    ~ApplicationEventFilter() override;

protected:
    explicit ApplicationEventFilter(QWidget* window);

    QWidget* Window() const { return window_; }
    // `watched` as a widget when it is the window or one of its widgets, else nullptr.
    QWidget* InWindow(QObject* watched) const;

private:
    QWidget* window_;
};
