#include "TApplication.h"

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

namespace {

// The application title: the task bar's name for the program and the title of every error box.
constexpr char Title[] = "Tovix";
// Shown for an exception that carries no message of its own.
constexpr char UnknownErrorText[] = "An unexpected error occurred";

// The icon is read as XPM, which it is: a reader left to detect the format would first load
// every image format plugin (GIF, ICO, JPEG, ...) to ask each whether it knows the file.
QIcon LoadIcon() {
    QImageReader reader(QString::fromLatin1(IconResource), "xpm");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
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
        message = QString::fromLatin1(UnknownErrorText);
    }
    ShowErrorBox(message);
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
