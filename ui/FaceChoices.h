#pragma once

#include <span>

// A family that the layout names, and the faces to ask for in its place, in order: the first one
// that is installed, or the last where none is. Each system has its own list.
struct FaceChoice {
    const char* family;
    const char* faces[2];
};

std::span<const FaceChoice> FaceChoices();
