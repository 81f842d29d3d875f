#include "CueWait.h"

#include <QEvent>

namespace {

// What the child does with the mouse, the keyboard, a touch screen or a pen. Moving the pointer
// is not among them: it only shows tooltips.
bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

bool CueWait::eventFilter(QObject* watched, QEvent* event) {
    const QWidget* target = InWindow(watched);
    return IsInput(event->type()) && target != nullptr && target != exit_ && waiting_();
}
