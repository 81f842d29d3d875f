#pragma once

#include "SoundFile.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>

struct Mix_Chunk;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const; // halts any channel still playing it
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// What decoding one file may cost. A minute of sound as the device plays it is 10.6 MB; a file is
// read whole (at most MaxSoundFileBytes) and converted in a buffer of the converted size, so a
// sound that plays for a minute needs well under 80 MB, and the game with SDL loaded stays under
// 150 MB. The decoders take a few hundred milliseconds for more than a minute of compressed
// sound, so a file still decoding after 700 ms is one whose sound is far too long, and the cue
// fails within a second of its start.
inline constexpr std::ptrdiff_t DecodingBytes = 80LL << 20;
inline constexpr std::chrono::milliseconds DecodingTime{700};

// Opens a sound file (OpenSoundFile) and refuses one whose header declares a sample rate no
// recording has, before anything of it is decoded. Raises EMCIDeviceError naming the file.
SoundFile OpenDecodableSound(const std::filesystem::path& file);

// Decodes the whole sound in `sound`, the file `file`, into the format of the open mixer, within
// DecodingBytes and DecodingTime. Raises EMCIDeviceError naming the file when it cannot. The
// mixer must be open (AudioDevice), and InstallLoadLimits called.
Chunk DecodeSound(SDL_RWops* sound, const std::filesystem::path& file);
