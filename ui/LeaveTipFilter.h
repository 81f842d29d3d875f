#pragma once

#include <QObject>

class QWidget;

// Hides the tooltip of one window's control at once when the pointer leaves that control; Qt
// keeps it up 0.3 s longer. Moving from a spin field's text to its arrows is not leaving it.
// It watches the application's events, so make it a child of the window it serves.
class LeaveTipFilter : public QObject {
    Q_OBJECT
public:
    explicit LeaveTipFilter(QWidget* window);
    ~LeaveTipFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};
