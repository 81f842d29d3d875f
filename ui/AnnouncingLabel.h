#pragma once

#include <QString>

class QLabel;

// From now on a screen reader reads out the label's text whenever it is set through
// SetAnnouncedText, wherever the keyboard focus is.
void MakeAnnouncing(QLabel& label);

// Shows `text` in the label and has a screen reader read it out at once, wherever the keyboard
// focus is, also when the text is the same as before (a second wrong answer).
void SetAnnouncedText(QLabel& label, const QString& text);
