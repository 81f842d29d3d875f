#pragma once

// Sound files a player must play whole: the longest a cue may be, a minute, in each common shape
// of wave (8 to 32 bits and floats, mono to 8 channels, 8 kHz to 192 kHz, and with the placeholder
// sizes of a wave written into a pipe), in AIFF, in Ogg Vorbis, in FLAC (up to 24-bit stereo at
// 192 kHz, 69 MB) and in MP3. Each is loud for its first and last 100 ms or so and silent between
// (an Ogg Vorbis is a tone throughout), a wave's silence sparse on the disk, so that where its
// sound begins and ends can be found in what the player played.

#include <filesystem>
#include <ostream>
#include <span>

struct GoodSoundFile {
    const char* name;
    // Makes the file at `file`, which does not exist yet.
    void (*make)(const std::filesystem::path& file);
    // How near its sound's length, in seconds, what is played of it comes. SDL_mixer 2.6 leaves
    // unplayed what its resampler still holds when a sound ends, which is more the lower the
    // file's rate, and of a compressed stream the last of what its decoder handed on.
    double playedWithin = 0.07;
};

// How long each good file's sound lasts, and how long its loud ends are.
inline constexpr double GoodSoundSeconds = 60;
inline constexpr double GoodSoundEdgeSeconds = 0.1;

std::span<const GoodSoundFile> GoodSoundFiles();

inline std::ostream& operator<<(std::ostream& out, const GoodSoundFile& row) {
    return out << row.name;
}
