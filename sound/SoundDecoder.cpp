#include "SoundDecoder.h"

#include "AudioLayerError.h"
#include "EMCIDeviceError.h"
#include "LoadLimits.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <string>
#include <utility>

namespace {

// The rates a sound is recorded at lie well within these. A file outside them is broken: a
// rate of 1 Hz makes a small file a sound of hours, and a cue plays to its end.
constexpr double LowestSampleRate = 4000;
constexpr double HighestSampleRate = 384000;

[[noreturn]] void CannotPlay(const std::filesystem::path& file, Reason reason) {
    throw EMCIDeviceError(CannotPlayWording, file.string(), std::move(reason));
}

void RefuseUnheardOfRates(SDL_RWops* sound, const std::filesystem::path& file) {
    const auto rate = DeclaredSampleRate(sound);
    if (!rate || (*rate >= LowestSampleRate && *rate <= HighestSampleRate)) {
        return;
    }
    const long long lowest = std::llround(LowestSampleRate);
    const long long highest = std::llround(HighestSampleRate);
    // An AIFF rate is a float and may be anything, infinity included.
    if (std::abs(*rate) >= 1e12) {
        //: The reason after "Cannot play %1: ". %1 to %2 are the rates real sounds are recorded
        //: at.
        CannotPlay(file, Reason::Own(SOUND_TEXT("Sound", "its header declares an impossible sample "
                                                         "rate, outside the %1 to %2 Hz of real "
                                                         "sounds"),
                                     {lowest, highest}));
    }
    //: The reason after "Cannot play %1: ". %1 is the rate the file's header declares, %2 to %3
    //: the rates real sounds are recorded at.
    CannotPlay(file, Reason::Own(SOUND_TEXT("Sound", "its header declares a sample rate of %1 Hz, "
                                                     "outside the %2 to %3 Hz of real sounds"),
                                 {std::llround(*rate), lowest, highest}));
}

} // namespace

void ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SoundFile OpenDecodableSound(const std::filesystem::path& file) {
    SoundFile sound = OpenSoundFile(file);
    RefuseUnheardOfRates(sound.get(), file);
    return sound;
}

Chunk DecodeSound(SDL_RWops* sound, const std::filesystem::path& file) {
    SDL_ClearError(); // some formats fail to load without saying why
    Chunk chunk;
    {
        const LoadLimits limits(DecodingBytes, DecodingTime);
        // The file stays ours to close: SDL_mixer does not free it on every failed load.
        chunk.reset(Mix_LoadWAV_RW(sound, 0));
        if (limits.Exceeded()) {
            chunk.reset();
            //: %1 is a sound file.
            throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 is too long a sound to play"),
                                  file.string(), "");
        }
    }
    if (!chunk) {
        // The decoders' texts ("Unrecognized audio format") do not say which file they mean.
        CannotPlay(file, AudioLayerError());
    }
    return chunk;
}
