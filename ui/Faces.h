#pragma once

#include <QString>

// The face to ask for in place of `family`: the family itself where it is installed, otherwise
// the installed face chosen to stand in for it (DejaVu Sans for "MS Sans Serif", Liberation Serif
// for "Times New Roman"), so that the window looks the same on every machine and Qt need not
// search for a fallback. Any other family is returned as it is.
QString InstalledFace(const QString& family);
