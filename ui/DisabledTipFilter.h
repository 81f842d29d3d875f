#pragma once

#include "ApplicationEventFilter.h"

// Stops tooltips from switched-off controls of one window, their inner parts (a spin field's or a
// box's line edit) included; Qt shows them by default.
class DisabledTipFilter : public ApplicationEventFilter {
    Q_OBJECT
public:
    explicit DisabledTipFilter(QWidget* window) : ApplicationEventFilter(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
