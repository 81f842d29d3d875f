#pragma once

#include <filesystem>
#include <vector>

// The program's own sound files are found from where the running program is, which is the same
// relative to them in the build tree and the install tree.

// The folder beside the running program that holds its own cues: <bin>/../share/tovix/sounds.
// Empty when the program's location cannot be read.
std::filesystem::path ProgramSoundsFolder();

// The sound module beside the running program, in the library folder of its install tree.
// Empty when the program's location cannot be read.
std::filesystem::path ProgramSoundModule();

// Where a player looks for bare names by default: the working directory, then the program's own
// sounds folder when its location can be read.
std::vector<std::filesystem::path> DefaultSoundFolders();
