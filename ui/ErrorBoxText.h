#pragma once

#include <QString>

// The message as the error box shows it: a "." is appended unless the message is empty or its
// last character's code is at most that of "." (so ".", "!", ",", "-", ")" and " " end it as is).
QString ErrorBoxText(const QString& message);
