// Tovix as it starts, through the real program's own start, ending at its first frame.
#include "FirstPaint.h"
#include "Program.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    return RunProgram(argc, argv, [](const QWidget& window) {
        new FirstPaint(window, QCoreApplication::instance()); // the application owns it
    });
}
