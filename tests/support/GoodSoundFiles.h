#pragma once

// Sound files a player must play whole: the longest a cue may be, a minute, in each common shape
// of wave (8 to 32 bits and floats, mono to 8 channels, 8 kHz to 192 kHz), in AIFF, in Ogg Vorbis
// and in FLAC. Each is loud for its first and last 100 ms and silent between, the silence sparse on the
// disk, so that where its sound begins and ends can be found in what the player played.

#include <filesystem>
#include <ostream>
#include <span>

struct GoodSoundFile {
    const char* name;
    // Makes the file at `file`, which does not exist yet.
    void (*make)(const std::filesystem::path& file);
};

// How long each good file's sound lasts, and how long its loud ends are.
inline constexpr double GoodSoundSeconds = 60;
inline constexpr double GoodSoundEdgeSeconds = 0.1;

std::span<const GoodSoundFile> GoodSoundFiles();

inline std::ostream& operator<<(std::ostream& out, const GoodSoundFile& row) {
    return out << row.name;
}
