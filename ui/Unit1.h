#pragma once

#include "CuePlayer.h"
#include "EMCIDeviceError.h"
#include "GameFlow.h"
#include "TComboBox.h"
#include "TSpinEdit.h"
#include "quiz.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <filesystem>
#include <optional>
#include <vector>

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
    CuePlayer MediaPlayer1; // plays the sound cues; never shown
    QCheckBox* CheckBox1;   // Sound

    TQuiz Quiz;

    // A cue is playing, and the event that played it has steps left to run once it ends; the
    // child's input is dropped meanwhile.
    bool CueUnderWay() const { return flow_.CueUnderWay(); }

protected:
    // Closing the window, as Exit does, ends the game: a cue that is playing stops, and the rest
    // of its event never comes, so that the program ends with its window.
    void closeEvent(QCloseEvent* event) override;
    // Asked by Qt also when the focused control is switched off; the window then holds the focus.
    bool focusNextPrevChild(bool next) override;

private:
    void BuildLayout();
    void ConnectHandlers();
    // Applies what the game's flow returned, step by step.
    void ApplySteps(const Steps& steps);
    // Tells the flow that the cue played to its end or failed, and applies the rest of its event.
    void CueOver(std::optional<EMCIDeviceError> error);

    void FormCreate();
    void OperatorChange();
    void BtnBeginClick();
    void BtnGoClick();
    void btnCheatClick();
    void btnCloseClick();
    void CheckBox1Click();

    GameFlow flow_{Quiz};
    std::optional<EMCIDeviceError> cueError_; // the failure of the last cue, for its event to show
};
