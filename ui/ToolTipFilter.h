#pragma once

#include "ApplicationEventFilter.h"

// The tooltips of one window's controls, where Qt's own way does not suit: none from a switched-off
// control or its inner parts (a spin field's or a box's line edit), which Qt shows by default, and
// a control's tooltip taken away at once when the pointer leaves the control, where Qt keeps it up
// 0.3 s longer. Moving from a spin field's text to its arrows is not leaving it.
class ToolTipFilter : public ApplicationEventFilter {
    Q_OBJECT
public:
    explicit ToolTipFilter(QWidget* window) : ApplicationEventFilter(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
