#include "ToolTipFilter.h"

#include <QApplication>
#include <QEvent>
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

bool ToolTipFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // A widget reads as switched off when it or any widget around it is.
        if (const QWidget* widget = InWindow(watched); widget && !widget->isEnabled()) {
            QToolTip::hideText();
            // Unclaimed, the request goes on to the enclosing widgets, which show their own
            // tooltip if they have one and are switched on.
            event->ignore();
            return true;
        }
    }
    // A tooltip belongs to a control with a hint; its inner parts have none and lend it theirs,
    // and Qt tells a control it is left only when the pointer leaves all of it.
    if (event->type() == QEvent::Leave && QToolTip::isVisible()) {
        if (const QWidget* widget = InWindow(watched); widget && !widget->toolTip().isEmpty()) {
            HideToolTipNow();
        }
    }
    return ApplicationEventFilter::eventFilter(watched, event);
}
