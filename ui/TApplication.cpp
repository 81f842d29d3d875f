#include "TApplication.h"

#include "EMCIDeviceError.h"
#include "ErrorBoxText.h"
#include "Icon.h"
#include "TovixStyle.h"
#include "Version.h"

#include <QCoreApplication>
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
    // The player's own words are marked where it raises them, under this context.
    const auto translate = [](const std::string& english) {
        return QCoreApplication::translate("Sound", english.c_str()).toStdString();
    };
    const auto write = [locale = TextsLocale()](long long number) {
        return locale.toString(number).toStdString();
    };
    ShowErrorBox(QString::fromStdString(error.Message(translate, write)));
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
