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

// Shown for an exception that carries no message of its own.
constexpr const char* UnknownErrorText =
    QT_TRANSLATE_NOOP("TApplication", "An unexpected error occurred");

// The sound player's own words in its error texts, "%1" for the file and "%2" for the reason,
// and its own reasons, marked for lupdate here: the player, free of Qt, cannot mark them itself.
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
    //: The reason after "Cannot play %1: " when the audio layer gives none.
    QT_TRANSLATE_NOOP("TApplication", "Unknown error code"),
    //: The reason after "Cannot load the sound module: " when the system gives none.
    QT_TRANSLATE_NOOP("TApplication", "unknown reason"),
    //: The reason after "Cannot load the sound module: ": the module lies beside the program,
    //: whose folder the system would not tell.
    QT_TRANSLATE_NOOP("TApplication", "the program's own location is unknown"),
    //: The reason after "Cannot play %1: ". %1 is the rate the file's header declares, %2 to %3
    //: the rates real sounds are recorded at.
    QT_TRANSLATE_NOOP("TApplication", "its header declares a sample rate of %1 Hz, outside the "
                                      "%2 to %3 Hz of real sounds"),
    //: The reason after "Cannot play %1: ". %1 to %2 are the rates real sounds are recorded at.
    QT_TRANSLATE_NOOP("TApplication", "its header declares an impossible sample rate, outside "
                                      "the %1 to %2 Hz of real sounds"),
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
    : QApplication(argc, argv), translations_(MessagesLocale()) {
    setApplicationName(QString::fromLatin1(ApplicationTitle));
    setApplicationVersion(QString::fromLatin1(TovixVersion));
    setDesktopFileName(QString::fromLatin1(TovixAppId));
    setWindowIcon(LoadIcon());
    // Set before any widget exists: set later, the style would polish every widget again.
    setStyle(new TovixStyle);
}

void TApplication::ShowException(const std::exception_ptr& error) noexcept {
    QString message = tr(UnknownErrorText);
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& known) {
            message = QString::fromUtf8(known.what());
        } catch (...) {
            // Nothing to say beyond the unknown-error text.
        }
    }
    ShowErrorBox(message);
}

void TApplication::ShowSoundError(const EMCIDeviceError& error) {
    const auto translate = [](const std::string& english) {
        return tr(english.c_str()).toStdString();
    };
    ShowErrorBox(QString::fromStdString(error.Message(translate)));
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
        ShowException(std::current_exception());
        return false;
    }
}
