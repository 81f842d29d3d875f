// The sound module: the player's device and sound on SDL2 and SDL2_mixer, built as a library of
// its own that the program loads on its first cue.
#include "AudioDevice.h"
#include "SoundFile.h"
#include "SoundModule.h"
#include "TMediaPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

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
    std::unique_ptr<OpenSound> Open(const std::filesystem::path& file) const override {
        SoundFile sound = OpenSoundFile(file);
        auto device = std::make_unique<AudioDevice>();
        SDL_ClearError(); // some formats fail to load without saying why
        // The file stays ours to close: SDL_mixer does not free it on every failed load.
        Chunk chunk(Mix_LoadWAV_RW(sound.get(), 0));
        if (!chunk) {
            // The decoders' texts ("Unrecognized audio format") do not say which file they mean.
            throw EMCIDeviceError("Cannot play %1: %2", file.string(), AudioLayerError());
        }
        return std::make_unique<SdlSound>(std::move(device), std::move(chunk));
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) const SoundModule* tovix_sound_module_v2() {
    static const SdlSoundModule module;
    return &module;
}
