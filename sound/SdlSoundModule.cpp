// The sound module: the player's device and sound on SDL2 and SDL2_mixer, built as a library of
// its own that the program loads when sounds are first wanted.
#include "AudioDevice.h"
#include "AudioLayerError.h"
#include "EMCIDeviceError.h"
#include "LoadLimits.h"
#include "SoundFile.h"
#include "SoundModule.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <cmath>
#include <string>

namespace {

// The rates a sound is recorded at lie well within these. A file outside them is broken: a
// rate of 1 Hz makes a small file a sound of hours, and a cue plays to its end.
constexpr double LowestSampleRate = 4000;
constexpr double HighestSampleRate = 384000;

// What decoding one file may cost. A minute of sound as the device plays it is 10.6 MB; a file
// is read whole (at most MaxSoundFileBytes) and converted in a buffer of the converted size, so a
// sound that plays for a minute needs well under 80 MB, and the game with SDL loaded stays under
// 150 MB. Decoding more than a minute of compressed sound takes this machine's decoders a few
// hundred milliseconds, so a file still decoding after 700 ms is one whose sound is far too long,
// and the cue fails within a second of its start.
constexpr std::ptrdiff_t DecodingBytes = 80LL << 20;
constexpr std::chrono::milliseconds DecodingTime{700};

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

// The ALSA library prints its failures, such as finding no sound card, straight to the terminal,
// where a parent who started the game reads them as a fault. SDL tells us the same through its
// error text, which the error box shows.
void KeepAlsaQuiet(const char*, int, const char*, int, const char*, ...) {}

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const {
        Mix_FreeChunk(chunk); // halts any channel still playing it
    }
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

class SdlSound final : public OpenSound {
public:
    SdlSound(std::unique_ptr<AudioDevice> device, Chunk chunk)
        : device_(std::move(device)), chunk_(std::move(chunk)) {}
    ~SdlSound() override {
        // A sound server drops what it has not yet played when the device closes: let the end
        // of a sound that played to its end reach the speaker first.
        if (Started() && !IsPlaying()) {
            SDL_Delay(static_cast<Uint32>(device_->PlayOutTime().count()));
        }
    }
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool Start() override {
        channel_ = Mix_PlayChannel(-1, chunk_.get(), 0);
        return channel_ >= 0;
    }
    bool Started() const override { return channel_ >= 0; }
    bool IsPlaying() const override {
        return channel_ >= 0 && Mix_Playing(channel_) != 0 &&
               Mix_GetChunk(channel_) == chunk_.get();
    }
    std::chrono::milliseconds PlayingTime() const override { return device_->PlayingTime(*chunk_); }

private:
    // The sound goes before its device.
    std::unique_ptr<AudioDevice> device_;
    Chunk chunk_;
    int channel_ = -1; // the channel of the latest playback, -1 before the first
};

class SdlSoundModule final : public SoundModule {
public:
    // SDL loads the same ALSA library by name when it looks for a device, so it finds this set.
    SdlSoundModule() {
        snd_lib_error_set_handler(KeepAlsaQuiet);
        InstallLoadLimits();
    }

    std::unique_ptr<OpenSound> Open(const std::filesystem::path& file) const override {
        SoundFile sound = OpenSoundFile(file);
        RefuseUnheardOfRates(sound.get(), file);
        std::unique_ptr<AudioDevice> device;
        try {
            device = std::make_unique<AudioDevice>();
        } catch (const EMCIDeviceError& error) {
            // SDL's texts for a missing sound server or card do not say which sound failed.
            CannotPlay(file, error.what());
        }
        SDL_ClearError(); // some formats fail to load without saying why
        Chunk chunk;
        {
            const LoadLimits limits(DecodingBytes, DecodingTime);
            // The file stays ours to close: SDL_mixer does not free it on every failed load.
            chunk.reset(Mix_LoadWAV_RW(sound.get(), 0));
            if (limits.Exceeded()) {
                chunk.reset();
                throw EMCIDeviceError("%1 is too long a sound to play", file.string(), "");
            }
        }
        if (!chunk) {
            // The decoders' texts ("Unrecognized audio format") do not say which file they mean.
            CannotPlay(file, AudioLayerError());
        }
        return std::make_unique<SdlSound>(std::move(device), std::move(chunk));
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) const SoundModule* tovix_sound_module_v2() {
    static const SdlSoundModule module;
    return &module;
}
