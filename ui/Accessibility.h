#pragma once

#include <QString>

class QLabel;
class TForm1;

// Gives screen readers what they announce for each control: buttons, labels and Sound by their
// texts, the two number fields and the operator box by name, every hint as the control's
// description. Called once, after the window's layout is built.
void MakeAccessible(TForm1& form);

// Shows `text` in the label and reports the label's name (its text) as changed, also when the
// text is the same as before, so that a screen reader reads out every problem and verdict.
void SetAnnouncedText(QLabel& label, const QString& text);
