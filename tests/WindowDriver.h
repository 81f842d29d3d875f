#pragma once

// Drives the real window as a player does, with the mouse and the keyboard, and reads what the
// player sees.

#include "Unit1.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// Shows a window and makes it the active one; false if it did not become active. Keys and the
// focus reach only the active window.
[[nodiscard]] bool ShowActive(QWidget& window);

// A click of the left mouse button. A switched-off control fails the test: the click would do
// nothing, and the test would go on to read a game that was not played.
void Click(QWidget* control);

// Replaces the text of a field by typing, as a child does after selecting it all.
void Type(QWidget* field, const QString& text);

// Types the answer and clicks GO.
void Answer(TForm1& form, int value);

// The score line, or the verdict on the last answer.
QString Score(const TForm1& form);

// The window's controls under the names the class declares them with, in its order.
using ControlOf = QWidget* (*)(const TForm1&);
extern const std::vector<std::pair<const char*, ControlOf>> DeclaredControls;

// The control declared under `name`; none, and a failure, for a name the class does not declare.
QWidget* ControlNamed(const TForm1& form, std::string_view name);

// Reports each time a control is switched on or off, while it lives.
class SwitchWatch : public QObject {
public:
    SwitchWatch(QWidget* control, std::function<void()> onSwitch);
    ~SwitchWatch() override;
    SwitchWatch(const SwitchWatch&) = delete;
    SwitchWatch& operator=(const SwitchWatch&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control_;
    std::function<void()> onSwitch_;
};
