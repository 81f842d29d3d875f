#pragma once

#include "Translations.h"

#include <QApplication>
#include <exception>

class EMCIDeviceError;

// The application title: the task bar's name for the program, the title of every error box and
// the name its version is given under.
inline constexpr char ApplicationTitle[] = "Tovix";

// The application object: names the program "Tovix", carries its version, icon and style (set
// before any widget is made) and the translations for the desktop's language, and owns the error
// box in which a handler's error is shown before the event loop goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    // Shows `error` as std::current_exception() gives it; a null one, or one that carries no
    // message, shows the unknown-error text. The box is modal, titled with the application title
    // and, once closed, gives the focus back.
    static void ShowException(const std::exception_ptr& error) noexcept;
    // Shows a sound that could not be played, the program's own words in the desktop's language
    // and the file and the reason as the system and the audio layer give them.
    static void ShowSoundError(const EMCIDeviceError& error);
    // The error box for `message`, with the "." rule of ErrorBoxText applied.
    static void ShowErrorBox(const QString& message);

    // Last safety net: handlers are meant to be connected through ConnectGuarded (Guard.h), so
    // that no exception has to unwind through Qt's frames to get here.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Translations translations_;
};
