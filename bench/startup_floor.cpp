// The floor for start-up: the least a Qt Widgets program can show, one window with one label.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    new QLabel(QStringLiteral("Hello there "), &window); // the window owns it
    const FirstPaint firstPaint(window);
    window.show();
    return QApplication::exec();
}
