#include "LeaveTipFilter.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

namespace {

// QToolTip::hideText only starts Qt's 0.3 s timer; hiding the tooltip's own window is the one
// way to take it away at once. Qt makes a fresh one for the next tooltip.
void HideToolTipNow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible()) {
            window->hide();
        }
    }
}

} // namespace

bool LeaveTipFilter::eventFilter(QObject* watched, QEvent* event) {
    // A tooltip belongs to a control with a hint; its inner parts have none and lend it theirs,
    // and Qt tells a control it is left only when the pointer leaves all of it.
    if (event->type() == QEvent::Leave && QToolTip::isVisible()) {
        if (const QWidget* widget = InWindow(watched); widget && !widget->toolTip().isEmpty()) {
            HideToolTipNow();
        }
    }
    return ApplicationEventFilter::eventFilter(watched, event);
}
