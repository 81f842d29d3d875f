#include "DisabledTipFilter.h"

#include <QEvent>
#include <QToolTip>
#include <QWidget>

bool DisabledTipFilter::eventFilter(QObject* watched, QEvent* event) {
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
    return ApplicationEventFilter::eventFilter(watched, event);
}
