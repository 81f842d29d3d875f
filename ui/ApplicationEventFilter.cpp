/*
 * Hooks the filter into the application object from construction to destruction, so that object
 * must outlive it.
 */
#include "ApplicationEventFilter.h"

#include <QCoreApplication>
#include <QWidget>

ApplicationEventFilter::ApplicationEventFilter(QWidget* window) : QObject(window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

ApplicationEventFilter::~ApplicationEventFilter() {
    QCoreApplication::instance()->removeEventFilter(this);
}

QWidget* ApplicationEventFilter::InWindow(QObject* watched) const {
    if (!watched->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // A dialog or popup is a window of its own, so its widgets give nullptr here.
    return widget->window() == window_ ? widget : nullptr;
}
