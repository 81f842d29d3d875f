#pragma once

#include <QString>
#include <functional>

// The face to ask for in place of `family`, where `installed` tells which faces are installed:
// the first installed face of the system's choices for it (FaceChoices.h), or its last choice
// where none is. On Linux that is the family itself where installed, otherwise its stand-in
// (DejaVu Sans for "MS Sans Serif", Liberation Serif for "Times New Roman"); on Windows
// Microsoft Sans Serif for "MS Sans Serif". Any other family is returned as it is.
QString ChosenFace(const QString& family, const std::function<bool(const QString&)>& installed);

// ChosenFace among the faces installed here, so that the window looks the same on every machine
// and Qt need not search for a fallback.
QString InstalledFace(const QString& family);
