#pragma once

#include "SoundFile.h"
#include "SoundHeader.h"

#include <SDL_mixer.h>
#include <chrono>
#include <filesystem>
#include <memory>

struct MusicDeleter {
    void operator()(Mix_Music* music) const; // halts it first if it is playing
};
// A sound that the mixer reads and converts in blocks while it plays: what it holds does not grow
// with the sound's length or shape.
using Music = std::unique_ptr<Mix_Music, MusicDeleter>;

// The most a decoder may read of a file whole. The sound itself is streamed in every format;
// what each decoder reads whole is counted apart: of a wave or an AIFF every chunk but its
// samples, of a FLAC its metadata blocks, of an Ogg its stream's header packets (its comments
// among them), of an MP3 the ID3v2 tags at its start. A file with more of these, such as a cover
// picture of many megabytes, is refused; its sound may be of any size up to a minute.
inline constexpr long long MaxHeldBytes = 16LL << 20;

// The longest sound a cue may be: the window waits for a cue's end, and a child with it.
inline constexpr std::chrono::seconds LongestCue{60};

// A sound file whose header has passed the checks, with the format it declares.
struct DecodableSound {
    SoundFile file;
    SoundFormat format;
};

// Opens a sound file (OpenSoundFile) and refuses, from its first bytes and header alone, one of
// no format the decoders know, one whose header declares a sample rate no recording has, an AIFF
// that declares more samples than follow or a wave or AIFF that holds none, and one with more
// than MaxHeldBytes of what is not streamed. A wave whose samples run past the end of the file
// is read as holding those up to its end, and an MP3 from its first frame on, after its tags.
// Raises EMCIDeviceError naming the file.
DecodableSound OpenDecodableSound(const std::filesystem::path& file);

// Prepares the sound, the file `file`, to be streamed into the open mixer (AudioDevice), and
// refuses one that declares no length or a length over LongestCue. Raises EMCIDeviceError naming
// the file. `sound` must outlive the result.
Music LoadSound(const DecodableSound& sound, const std::filesystem::path& file);
