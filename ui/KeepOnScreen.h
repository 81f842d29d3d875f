#pragma once

#include <QObject>
#include <QRect>

class QWidget;

// Where a window whose frame is `frame` goes in a screen's free `area`: where it is when it fits,
// otherwise moved the least that makes it fit, and cut to the area's size when larger. A window
// cut in one direction shows a scroll bar `scrollBar` pixels thick along the other, so it grows
// by as much in that direction as the area allows, and the bar covers nothing it showed.
QRect FitInto(const QRect& frame, const QRect& area, int scrollBar = 0);

// Keeps a window wholly on its screen each time the program shows it: at a high scale or on a
// small screen its stored place could leave its far controls off the edge. A window cut to the
// screen shows its scroll bars. Made a child of the window it keeps.
class KeepOnScreen : public QObject {
    Q_OBJECT
public:
    explicit KeepOnScreen(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();

    QWidget* window_;
};
