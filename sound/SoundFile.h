#pragma once

#include <filesystem>
#include <memory>
#include <optional>

struct SDL_RWops;

struct SoundFileCloser {
    void operator()(SDL_RWops* file) const;
};
using SoundFile = std::unique_ptr<SDL_RWops, SoundFileCloser>;

// The largest sound file read: a minute of 48 kHz stereo in 32-bit floats, or of 96 kHz stereo in
// 16 bits, is some 23 MB. A larger file is refused before anything of it is read, so that reading
// it costs neither the memory nor the time a file of gigabytes would.
inline constexpr long long MaxSoundFileBytes = 32LL << 20;

// Opens a sound file for reading, positioned at its start. A file that is missing, is no regular
// file (a folder, a device, a pipe), or is empty or larger than MaxSoundFileBytes when it is
// opened raises EMCIDeviceError naming the file and the reason, since the audio layer's own texts
// for these say neither. Nothing is opened that could block: a pipe nobody writes to fails at
// once. The size is the one the file has when opened: one that grows while it is read is bounded
// by the decoder's limits (LoadLimits.h), not by this.
SoundFile OpenSoundFile(const std::filesystem::path& path);

// The sample rate in Hz that the header of a RIFF wave or an AIFF file declares, read without
// decoding anything; none for other formats or a header without one. The file is left at its start.
std::optional<double> DeclaredSampleRate(SDL_RWops* file);
