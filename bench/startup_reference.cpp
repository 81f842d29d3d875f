// The reference for start-up: the game's window written as plain Qt in one function, with the same
// controls at the same places, the same faces and the same texts and hints, and nothing else: no
// translations, command line, accessibility, text fitting, filters or sound.
#include "FirstPaint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

// Lays out a window with a fixed 721 by 293 content area, shows it and runs the event loop until
// the first frame has been painted. The controls are children of one content widget, which goes
// with the scroll area, so none is deleted by hand. No signal is connected, so pressing a button
// changes nothing.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QScrollArea window;
    window.setWindowTitle(QStringLiteral("Tovix"));
    QFont windowFont(QStringLiteral("DejaVu Sans"));
    windowFont.setPixelSize(11);
    window.setFont(windowFont);
    // A frame would take its width from the viewport, and content as large as the window would
    // then need scroll bars.
    window.setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget; // the window owns it once set
    content->setBackgroundRole(QPalette::Button);
    content->setAutoFillBackground(true);
    content->setFixedSize(721, 293);
    window.setWidget(content);
    window.move(271, 248);
    window.resize(721, 293);

    QFont large(QStringLiteral("Liberation Serif"));
    large.setPixelSize(80);
    QFont small(large);
    small.setPixelSize(16);
    // Rectangles are x, y, width, height within the content: Begin at 520 with width 201 ends at
    // 721, the right edge. A null font leaves the control the window's 11-pixel one.
    const auto place = [](QWidget* control, QRect rect, const QFont* font, const char* hint) {
        control->setGeometry(rect);
        if (font != nullptr) {
            control->setFont(*font);
        }
        control->setToolTip(QString::fromUtf8(hint));
    };
    auto* problem = new QLabel(QStringLiteral("Hello there "), content);
    problem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* score = new QLabel(QStringLiteral("Have Fun"), content);
    score->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // A label paints no background by default, so the role shows only with auto-fill on.
    for (QLabel* label : {problem, score}) {
        label->setBackgroundRole(QPalette::Base);
        label->setAutoFillBackground(true);
    }
    place(problem, {8, 32, 417, 105}, &large, "The big problem");
    place(score, {8, 144, 505, 105}, &large, "The scoreboard");
    place(new QLabel(QStringLiteral("Number Upper Limit"), content), {248, 264, 127, 25}, &small,
          "");
    place(new QPushButton(QStringLiteral("Begin"), content), {520, 144, 201, 105}, &large,
          "Set a Problem");
    place(new QPushButton(QStringLiteral("GO"), content), {600, 32, 121, 105}, &large,
          "Test Answer");
    place(new QPushButton(QStringLiteral("Exit"), content), {8, 264, 75, 25}, nullptr,
          "Exit this fun and educational program :(");
    auto* limit = new QSpinBox(content);
    // A spin box stops at 99 by default, so a higher value set before the range would be cut.
    limit->setRange(0, 200);
    limit->setValue(20);
    place(limit, {376, 264, 49, 29}, &small, "Set the upper limit of operands.");
    place(new QSpinBox(content), {424, 32, 169, 105}, &large, "Answers go here");
    place(new QPushButton(QStringLiteral("Cheat"), content), {88, 264, 75, 25}, nullptr,
          "Show me the answer as it is far too hard for me.");
    auto* operatorBox = new QComboBox(content);
    operatorBox->setEditable(true);
    operatorBox->addItems(
        {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"), QStringLiteral("\u00F7")});
    // Set after the items, since the first one added becomes current and replaces the text.
    operatorBox->setEditText(QStringLiteral("Operator"));
    place(operatorBox, {168, 264, 81, 27}, &small, "Set the Operator + - x \u00F7");
    place(new QCheckBox(QStringLiteral("Sound"), content), {432, 264, 105, 25}, &small, "");

    // Holds a reference to the window, so it is declared later and destroyed first.
    const FirstPaint firstPaint(window);
    window.show();
    return QApplication::exec();
}
