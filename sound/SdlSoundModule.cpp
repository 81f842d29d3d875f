// The sound module: the player's device and sound on SDL2 and SDL2_mixer, built as a library of
// its own that the program loads when sounds are first wanted.
#include "AudioDevice.h"
#include "DeviceCloser.h"
#include "EMCIDeviceError.h"
#include "QuietSoundSystem.h"
#include "SoundDecoder.h"
#include "SoundModule.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace {

class SdlSound final : public OpenSound {
public:
    SdlSound(std::unique_ptr<AudioOutput> device, DecodableSound sound, Music music,
             DeviceCloser& closer)
        : device_(std::move(device)), sound_(std::move(sound)), music_(std::move(music)),
          closer_(closer), buffersHeld_(BuffersOf(CurrentAudioDriver()).held) {
        Mix_SetPostMix(CountMixed, this);
    }
    ~SdlSound() override {
        // The mixer calls its counter no more once this returns; the device may close later.
        Mix_SetPostMix(nullptr, nullptr);
        music_.reset();
        closer_.Close(std::move(device_));
    }
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool Start() override {
        if (Mix_PlayMusic(music_.get(), 1) != 0) {
            return false;
        }
        started_ = true;
        heardWhenMixed_.reset();
        return true;
    }
    bool Started() const override { return started_; }
    // The device plays this sound alone. A sound server drops what it has not yet played when
    // the device closes, and may hold the device's first buffers back for a while before it
    // takes any: the sound is over once the device has taken what it held when the mixer
    // finished, however long that takes.
    bool IsPlaying() const override {
        if (!started_) {
            return false;
        }
        if (Mix_PlayingMusic() != 0) {
            return true;
        }
        if (!heardWhenMixed_) {
            heardWhenMixed_ = bytesMixed_ + buffersHeld_ * bufferBytes_;
        }
        return bytesMixed_ < *heardWhenMixed_;
    }
    uint64_t BytesMixed() const override { return bytesMixed_; }

private:
    // Called by the mixer on SDL's audio thread with each buffer it hands to the device: a
    // buffer mixed while the sound is paused holds none of it.
    static void SDLCALL CountMixed(void* self, Uint8*, int bytes) {
        auto& sound = *static_cast<SdlSound*>(self);
        sound.bufferBytes_ = static_cast<uint64_t>(bytes);
        if (Mix_PausedMusic() == 0) {
            sound.bytesMixed_ += static_cast<uint64_t>(bytes);
        }
    }

    // The music goes before the file it reads, and both before their device.
    std::unique_ptr<AudioOutput> device_;
    DecodableSound sound_;
    Music music_;
    DeviceCloser& closer_;
    const uint64_t buffersHeld_;
    bool started_ = false;
    std::atomic<uint64_t> bytesMixed_{0};
    std::atomic<uint64_t> bufferBytes_{0};
    // BytesMixed once the end of the latest start has been heard, known once the mixer is done.
    mutable std::optional<uint64_t> heardWhenMixed_;
};

class SdlDevices final : public DeviceMaker {
public:
    std::unique_ptr<AudioOutput> Open() const override { return std::make_unique<AudioDevice>(); }
};

class SdlSoundModule final : public SoundModule {
public:
    SdlSoundModule() { QuietSoundSystem(); }

    std::unique_ptr<OpenSound> Open(const std::filesystem::path& file,
                                    const DeviceMaker& devices) const override {
        DecodableSound sound = OpenDecodableSound(file);
        closer_.Finish();
        std::unique_ptr<AudioOutput> device = devices.Open();
        Music music = LoadSound(sound, file);
        return std::make_unique<SdlSound>(std::move(device), std::move(sound), std::move(music),
                                          closer_);
    }
    const DeviceMaker& Devices() const override { return devices_; }
    bool DeviceClosing() const override { return closer_.Closing(); }
    void FinishClosing() const override { closer_.Finish(); }

private:
    SdlDevices devices_;
    mutable DeviceCloser closer_;
};

} // namespace

extern "C" TOVIX_MODULE_ENTRY const SoundModule* tovix_sound_module_v4() {
    // Never destroyed: the program ends without waiting for a device that a sound server keeps
    // closing, which destroying its closer would join.
    static const auto* const module = new SdlSoundModule;
    return module;
}
