#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

// What an error box showed before it was closed with its OK button.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    Qt::WindowModality modality = Qt::NonModal;
};

// Watches for error boxes while alive; records each one and closes it with OK, so that a test
// never blocks on a box.
class BoxCloser {
public:
    BoxCloser() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { CloseOpenBox(); });
        poll_.start(10);
    }
    const QList<BoxSeen>& Seen() const { return seen_; }

private:
    void CloseOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        seen_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                      static_cast<int>(box->buttons().size()), box->windowModality()});
        box->button(QMessageBox::Ok)->click();
    }

    QTimer poll_;
    QList<BoxSeen> seen_;
};
