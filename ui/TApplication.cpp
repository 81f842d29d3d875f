#include "TApplication.h"

#include "EMCIDeviceError.h"
#include "ErrorBoxText.h"
#include "Icon.h"
#include "TovixStyle.h"
#include "Version.h"

#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <exception>
#include <string>

namespace {

// The application title: the task bar's name for the program and the title of every error box.
constexpr char Title[] = "Tovix";
// Shown for an exception that carries no message of its own.
constexpr const char* UnknownErrorText =
    QT_TRANSLATE_NOOP("TApplication", "An unexpected error occurred");

// The sound player's own words in its error texts, "%1" for the file and "%2" for the reason,
// marked for lupdate here: the player, free of Qt, cannot mark them itself.
[[maybe_unused]] constexpr const char* SoundErrorWordings[] = {
    //: %1 is a sound file, %2 the system's reason.
    QT_TRANSLATE_NOOP("TApplication", "Couldn't open %1: %2"),
    //: %1 is a sound file, %2 the system's reason.
    QT_TRANSLATE_NOOP("TApplication", "Couldn't read %1: %2"),
    //: %1 is a sound file.
    QT_TRANSLATE_NOOP("TApplication", "%1 is empty"),
    //: %1 is a sound file, %2 the audio layer's reason.
    QT_TRANSLATE_NOOP("TApplication", "Cannot play %1: %2"),
    //: %1 is a sound file.
    QT_TRANSLATE_NOOP("TApplication", "%1 is a device, not a sound file"),
    //: %1 is a sound file.
    QT_TRANSLATE_NOOP("TApplication", "%1 is a pipe or a socket, not a sound file"),
    //: %1 is a sound file, %2 a number of megabytes.
    QT_TRANSLATE_NOOP("TApplication", "%1 is too large to play: over %2 MB"),
    //: %1 is a sound file.
    QT_TRANSLATE_NOOP("TApplication", "%1 is too long a sound to play"),
    //: %2 is the system's reason.
    QT_TRANSLATE_NOOP("TApplication", "Cannot load the sound module: %2"),
};

// The icon is read as XPM, which it is: a reader left to detect the format would first load
// every image format plugin (GIF, ICO, JPEG, ...) to ask each whether it knows the file.
QIcon LoadIcon() {
    QImageReader reader(QString::fromLatin1(IconResource), "xpm");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), translations_(QLocale::system()) {
    setApplicationName(QString::fromLatin1(Title));
    setApplicationVersion(QString::fromLatin1(TovixVersion));
    setDesktopFileName(QString::fromLatin1(TovixAppId));
    setWindowIcon(LoadIcon());
    // Set before any widget exists: set later, the style would polish every widget again.
    setStyle(new TovixStyle);
}

void TApplication::ShowException() noexcept {
    QString message;
    try {
        throw;
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        message = tr(UnknownErrorText);
    }
    ShowErrorBox(message);
}

void TApplication::ShowSoundError(const EMCIDeviceError& error) {
    if (error.Wording().empty()) {
        ShowErrorBox(QString::fromUtf8(error.what()));
        return;
    }
    const std::string wording = tr(error.Wording().c_str()).toStdString();
    ShowErrorBox(QString::fromStdString(error.Message(wording)));
}

void TApplication::ShowErrorBox(const QString& message) {
    const QPointer<QWidget> window = activeWindow();
    const QPointer<QWidget> focus = focusWidget();
    QMessageBox box(QMessageBox::Critical, applicationName(), ErrorBoxText(message),
                    QMessageBox::Ok, window);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (window) {
        window->activateWindow();
    }
    if (focus) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException();
        return false;
    }
}
