#include "TApplication.h"

#include "ErrorBoxText.h"
#include "Icon.h"
#include "TovixStyle.h"
#include "Version.h"

#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <exception>
#include <utility>

namespace {

// The application title: the task bar's name for the program and the title of every error box.
constexpr char Title[] = "Tovix";
// Shown for an exception that carries no message of its own.
constexpr char UnknownErrorText[] = "An unexpected error occurred";

// The window's faces and, where a machine lacks them, the installed faces that stand in for them
// on purpose, so that the window looks the same everywhere and Qt need not search for a fallback
// at every start. DejaVu Sans keeps the window font's 13-pixel line at 11 pixels; Liberation
// Serif has the metrics of Times New Roman.
constexpr std::pair<const char*, const char*> FaceStandIns[] = {
    {"MS Sans Serif", "DejaVu Sans"},
    {"Times New Roman", "Liberation Serif"},
};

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
    // A substitute is tried only when the face asked for is not installed.
    for (const auto& [face, standIn] : FaceStandIns) {
        QFont::insertSubstitution(QString::fromLatin1(face), QString::fromLatin1(standIn));
    }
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
