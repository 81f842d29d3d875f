#pragma once

// Drives the real window as a player does, with the mouse and the keyboard, and reads what the
// player sees.

#include "BoxCloser.h"
#include "Unit1.h"

#include <QObject>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// Shows a window and makes it the active one; false if it did not become active. Keys and the
// focus reach only the active window.
[[nodiscard]] bool ShowActive(QWidget& window);

// A button at the top left of a test's own window, for the test to move the focus to when a
// control must lose it.
QPushButton* AddFocusTaker(QWidget& window);

// A click of the left mouse button, and a wait for the end of the cue it starts, if any. A
// switched-off control fails the test: the click would do nothing, and the test would go on to
// read a game that was not played.
void Click(QWidget* control);

// Replaces the text of a field by typing, as a child does after selecting it all.
void Type(QWidget* field, const QString& text);

// Types the answer and clicks GO.
void Answer(TForm1& form, int value);

// The score line, or the verdict on the last answer.
QString Score(const TForm1& form);

// The latest of `boxes` error boxes told of this cue's file, clearly, and nothing of the sound is
// left open. Where `afterName` is given, the box says it right after the file's name; where not,
// the audio layer worded the reason, and it must have given one.
void ExpectBoxFor(const BoxCloser& closer, const TForm1& form, const char* cue, qsizetype boxes,
                  const char* afterName = nullptr);

// A game of a wrong answer, the cheat and a right answer with Sound ticked, whose cues fail from
// `failFrom` on (0 wrong, 1 cheat, 2 right), each with its error box: it goes on and scores as if
// the cues were fine.
struct CueGame {
    int failFrom = 0;
    // Plays a cue by calling `click`; a test may check more around it, such as how long it took.
    std::function<void(const char* cue, const std::function<void()>& click)> play =
        [](const char*, const std::function<void()>& click) { click(); };
    std::function<void()> afterTheFirstCue = [] {};
    // What each failing cue's box says right after the file's name; none where the audio layer
    // words the reason.
    const char* afterName = nullptr;
    // Where the sound device fails rather than a file: the words each failing cue's box opens
    // with, which name the device and no file.
    const char* deviceFails = nullptr;
};
void PlayAGame(TForm1& form, const BoxCloser& closer, const CueGame& game);

// The window's controls in the order it makes them, each named for the member that holds it.
std::vector<QWidget*> ControlsOf(const TForm1& form);

// The control named `name`, such as "BtnGo"; none, and a failure, for a name no control has.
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
