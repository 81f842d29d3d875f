#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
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
    BoxCloser();
    const QList<BoxSeen>& Seen() const { return seen_; }

private:
    void CloseOpenBox();

    QTimer poll_;
    QList<BoxSeen> seen_;
};
