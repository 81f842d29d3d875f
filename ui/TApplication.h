#pragma once

#include "Translations.h"

#include <QApplication>

// The application object: names the program "Tovix", carries its version, icon and style (set
// before any widget is made) and the translations for the desktop's language, and owns the error
// box in which an error that escapes a handler is shown before the event loop goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    // Shows the exception being handled; call only inside a catch block. The box is modal,
    // titled with the application title and, once closed, gives the focus back.
    static void ShowException() noexcept;
    // The error box for `message`, with the "." rule of ErrorBoxText applied.
    static void ShowErrorBox(const QString& message);

    // Last safety net: handlers are meant to be connected through ConnectGuarded (Guard.h), so
    // that no exception has to unwind through Qt's frames to get here.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Translations translations_;
};
