#pragma once

#include <filesystem>
#include <memory>

struct SDL_RWops;

struct SoundFileCloser {
    void operator()(SDL_RWops* file) const;
};
using SoundFile = std::unique_ptr<SDL_RWops, SoundFileCloser>;

// Opens a sound file for reading, positioned at its start. A file that is missing, is no regular
// file (a folder, a device, a pipe) or is empty raises EMCIDeviceError naming the file and the
// reason, since the audio layer's own texts for these say neither. Nothing is opened that could
// block: a pipe nobody writes to fails at once.
SoundFile OpenSoundFile(const std::filesystem::path& path);
