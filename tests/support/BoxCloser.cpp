/*
 * A 10 ms timer, which keeps firing inside a modal box's own event loop, finds the active message
 * box, records it and clicks OK.
 */
#include "BoxCloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QObject>

BoxCloser::BoxCloser() {
    QObject::connect(&poll_, &QTimer::timeout, [this] { CloseOpenBox(); });
    poll_.start(10);
}

void BoxCloser::CloseOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    // Recorded before the click, which closes the box.
    seen_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                  static_cast<int>(box->buttons().size()), box->windowModality()});
    box->button(QMessageBox::Ok)->click();
}
