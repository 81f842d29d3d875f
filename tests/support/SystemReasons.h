#pragma once

#include <string>

// The system's words for a file that is not there, as the player gives them in its errors: the C
// library's on Linux, Windows' own on Windows, where the C runtime's would be English in every
// language.
const std::string& MissingFileReason();
