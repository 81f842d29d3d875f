#include "DisabledTipFilter.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

DisabledTipFilter::DisabledTipFilter(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

DisabledTipFilter::~DisabledTipFilter() {
    qApp->removeEventFilter(this);
}

bool DisabledTipFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        // A widget reads as switched off when it or any widget around it is.
        if (widget->window() == window_ && !widget->isEnabled()) {
            QToolTip::hideText();
            // Unclaimed, the request goes on to the enclosing widgets, which show their own
            // tooltip if they have one and are switched on.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
