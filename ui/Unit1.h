#pragma once

#include "TComboBox.h"
#include "TSpinEdit.h"
#include "quiz.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

// The game's one window. Its controls keep their places and sizes whatever the window's size;
// scroll bars appear when the window is too small to show them all.
class TForm1 : public QScrollArea {
    Q_OBJECT
public:
    // Builds the window from its layout table, then runs FormCreate; the window is not shown yet.
    explicit TForm1(QWidget* parent = nullptr);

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
    QCheckBox* CheckBox1; // Sound

    TQuiz Quiz;

private:
    void BuildLayout();
    void FormCreate();
};
