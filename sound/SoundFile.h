#pragma once

#include <filesystem>
#include <memory>
#include <optional>

struct SDL_RWops;

struct SoundFileCloser {
    void operator()(SDL_RWops* file) const;
};
using SoundFile = std::unique_ptr<SDL_RWops, SoundFileCloser>;

// Opens a sound file for reading, positioned at its start. A file that is missing, cannot be
// read (a folder, say) or is empty raises EMCIDeviceError naming the file and the reason, since
// the audio layer's own texts for these say neither.
SoundFile OpenSoundFile(const std::filesystem::path& path);

// The sample rate in Hz that the header of a RIFF wave or an AIFF file declares, read without
// decoding anything; none for other formats or a header without one. The file is left at its start.
std::optional<double> DeclaredSampleRate(SDL_RWops* file);
