// The sound module: the player's device and sound on SDL2 and SDL2_mixer, built as a library of
// its own that the program loads when sounds are first wanted.
#include "AudioDevice.h"
#include "EMCIDeviceError.h"
#include "LoadLimits.h"
#include "SoundDecoder.h"
#include "SoundModule.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

namespace {

// The ALSA library prints its failures, such as finding no sound card, straight to the terminal,
// where a parent who started the game reads them as a fault. SDL tells us the same through its
// error text, which the error box shows.
void KeepAlsaQuiet(const char*, int, const char*, int, const char*, ...) {}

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
        SoundFile sound = OpenDecodableSound(file);
        std::unique_ptr<AudioDevice> device;
        try {
            device = std::make_unique<AudioDevice>();
        } catch (const EMCIDeviceError& error) {
            // SDL's texts for a missing sound server or card do not say which sound failed.
            throw EMCIDeviceError(CannotPlayWording, file.string(), error.Why());
        }
        return std::make_unique<SdlSound>(std::move(device), DecodeSound(sound.get(), file));
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) const SoundModule* tovix_sound_module_v2() {
    static const SdlSoundModule module;
    return &module;
}
