#pragma once

class TForm1;

// Gives screen readers what they announce for each control: buttons, labels and Sound by their
// texts, the two number fields and the operator box by name, every hint as the control's
// description; the problem and score labels speak up when their text is set. Called once, after
// the window's layout is built.
void MakeAccessible(TForm1& form);
