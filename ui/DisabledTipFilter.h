#pragma once

#include <QObject>

class QWidget;

// Stops tooltips from switched-off controls of one window, their inner parts (a spin field's or a
// box's line edit) included; Qt shows them by default. It watches the application's events, so
// make it a child of the window it serves.
class DisabledTipFilter : public QObject {
    Q_OBJECT
public:
    explicit DisabledTipFilter(QWidget* window);
    ~DisabledTipFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};
