#include "ControlBehaviour.h"

#include "DisabledTipFilter.h"
#include "FocusKeeper.h"
#include "LeaveTipFilter.h"
#include "TovixStyle.h"

#include <QApplication>
#include <QPushButton>

namespace {

void UseTovixStyle() {
    if (!qobject_cast<TovixStyle*>(QApplication::style())) {
        QApplication::setStyle(new TovixStyle);
    }
}

void LimitToolTipDurations(QWidget* window) {
    window->setToolTipDuration(ToolTipDurationMs);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        widget->setToolTipDuration(ToolTipDurationMs);
    }
}

// Outside a dialog a push button ignores Enter and is never drawn as the default one unless it
// is auto-default.
void MakeButtonsAutoDefault(QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setAutoDefault(true);
    }
}

} // namespace

void InstallControlBehaviour(QWidget* window) {
    UseTovixStyle();
    LimitToolTipDurations(window);
    MakeButtonsAutoDefault(window);
    new DisabledTipFilter(window);
    new LeaveTipFilter(window);
    new FocusKeeper(window);
}
