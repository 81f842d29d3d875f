#pragma once

#include <filesystem>

// The running program's folder and its own data are found from where it is, which is the same
// relative to them in the build tree and the install tree.

// The folder of the running program; empty when its location cannot be read.
std::filesystem::path ProgramFolder();

// The folder beside the running program that holds its own data, <bin>/../share/tovix: its cues
// in sounds/, and the window's translations in translations/. Empty when the program's location
// cannot be read.
std::filesystem::path ProgramDataFolder();
