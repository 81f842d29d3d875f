#pragma once

#include "ApplicationEventFilter.h"

// Hides the tooltip of one window's control at once when the pointer leaves that control; Qt
// keeps it up 0.3 s longer. Moving from a spin field's text to its arrows is not leaving it.
class LeaveTipFilter : public ApplicationEventFilter {
    Q_OBJECT
public:
    explicit LeaveTipFilter(QWidget* window) : ApplicationEventFilter(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
