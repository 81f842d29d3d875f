#pragma once

// Sound files a player must refuse, one table for every test that plays them: through the player
// alone, and through the window with Sound ticked. Plain C++; a test's table of named rows takes
// these rows as they are.

#include <filesystem>
#include <ostream>
#include <span>

struct BrokenSoundFile {
    const char* name;
    // Makes the broken file at `file`, which does not exist yet; throws when it cannot.
    void (*make)(const std::filesystem::path& file);
    // What the error says right after the file's name; none where the audio layer words the
    // reason itself, as it does for the files it reads and cannot make sense of.
    const char* afterName;
    // Whether the player opens the audio device before it refuses the file: the files it refuses
    // by their size, their type or their header alone leave the device untouched.
    bool opensDevice;
};

std::span<const BrokenSoundFile> BrokenSoundFiles();

// What a failing test prints for a row: its name.
inline std::ostream& operator<<(std::ostream& out, const BrokenSoundFile& row) {
    return out << row.name;
}
