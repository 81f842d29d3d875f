#pragma once

#include "EMCIDeviceError.h"
#include "SoundCue.h"
#include "TComboBox.h"
#include "TMediaPlayer.h"
#include "TSpinEdit.h"
#include "quiz.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <filesystem>
#include <optional>
#include <vector>

class CueWait;

// The game's one window. Its controls keep their places and sizes whatever the window's size;
// scroll bars appear when the window is too small to show them all.
class TForm1 : public QScrollArea {
    Q_OBJECT
public:
    // Builds the window from its layout table, then runs FormCreate; the window is not shown yet.
    // The sound cues are looked for where a player looks by default.
    explicit TForm1(QWidget* parent = nullptr);
    // The same, with the sound cues looked for in `soundFolders` in turn.
    explicit TForm1(std::vector<std::filesystem::path> soundFolders, QWidget* parent = nullptr);

private:
    QWidget* content_; // the fixed-size area that holds the controls; the scroll area owns it

public:
    QPushButton* BtnBegin;
    QPushButton* BtnGo;
    QPushButton* btnClose;
    QLabel* Label1;       // the problem
    TSpinEdit* SpinEdit1; // the upper limit of the operands
    TSpinEdit* SpinEdit2; // the answer
    QLabel* Label2;       // the score line and the verdicts
    QLabel* Label3;       // the limit field's caption
    QPushButton* btnCheat;
    TComboBox* Operator;
    TMediaPlayer MediaPlayer1; // plays the sound cues; never shown
    QCheckBox* CheckBox1;      // Sound

    TQuiz Quiz;

protected:
    // Closing the window stops a cue that is playing, so that the program ends with its window.
    // A window deleted on close and closed during a cue's wait goes once the handler that plays
    // the cue has returned: that handler still has steps to run on the window.
    void closeEvent(QCloseEvent* event) override;
    // Asked by Qt also when the focused control is switched off; the window then holds the focus.
    bool focusNextPrevChild(bool next) override;

private:
    void BuildLayout();
    void ConnectHandlers();
    // Connects `signal` of `sender` to `handler`, guarded, and never inside a cue's wait.
    template <typename Sender, typename Signal>
    void Connect(const Sender* sender, Signal signal, void (TForm1::*handler)());

    void FormCreate();
    void OperatorChange();
    void BtnBeginClick();
    void BtnGoClick();
    void btnCheatClick();
    void btnCloseClick();
    void CheckBox1Click();

    // Plays the cue when Sound is ticked. A file that cannot be opened is returned rather than
    // thrown, so that the handler finishes every step before it shows the error.
    std::optional<EMCIDeviceError> PlayCueIfTicked(SoundCue cue);

    CueWait* cueWait_; // the window's life while a cue plays; a child of the window
    bool deleteAfterHandler_ = false;
};
