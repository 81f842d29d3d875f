#include "SoundDecoder.h"

#include "AudioLayerError.h"
#include "EMCIDeviceError.h"
#include "LoadLimits.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <string>

namespace {

// The rates a sound is recorded at lie well within these. A file outside them is broken: a
// rate of 1 Hz makes a small file a sound of hours, and a cue plays to its end.
constexpr double LowestSampleRate = 4000;
constexpr double HighestSampleRate = 384000;

[[noreturn]] void CannotPlay(const std::filesystem::path& file, const std::string& reason) {
    throw EMCIDeviceError("Cannot play %1: %2", file.string(), reason);
}

void RefuseUnheardOfRates(SDL_RWops* sound, const std::filesystem::path& file) {
    const auto rate = DeclaredSampleRate(sound);
    if (!rate || (*rate >= LowestSampleRate && *rate <= HighestSampleRate)) {
        return;
    }
    // An AIFF rate is a float and may be anything, infinity included.
    const std::string declared =
        std::abs(*rate) < 1e12 ? "a sample rate of " + std::to_string(std::llround(*rate)) + " Hz"
                               : "an impossible sample rate";
    CannotPlay(file, "its header declares " + declared + ", outside the " +
                         std::to_string(std::lround(LowestSampleRate)) + " to " +
                         std::to_string(std::lround(HighestSampleRate)) + " Hz of real sounds");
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
            throw EMCIDeviceError("%1 is too long a sound to play", file.string(), "");
        }
    }
    if (!chunk) {
        // The decoders' texts ("Unrecognized audio format") do not say which file they mean.
        CannotPlay(file, AudioLayerError());
    }
    return chunk;
}
