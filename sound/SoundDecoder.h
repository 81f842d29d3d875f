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

// The most a decoder may hold of a file at once. The samples of a wave or an AIFF are streamed;
// everything else in a file, such as its tags, and the whole of a compressed file, may be read
// whole by its decoder, so it is refused when larger: a minute of Ogg, MP3 or FLAC at 48 kHz in
// stereo is well below this.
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
// is read as holding those up to its end. Raises EMCIDeviceError naming the file.
DecodableSound OpenDecodableSound(const std::filesystem::path& file);

// Prepares the sound, the file `file`, to be streamed into the open mixer (AudioDevice), and
// refuses one that declares no length or a length over LongestCue. Raises EMCIDeviceError naming
// the file. `sound` must outlive the result.
Music LoadSound(const DecodableSound& sound, const std::filesystem::path& file);
