#pragma once

#include "SoundModule.h"

#include <cstdint>
#include <string>
#include <string_view>

// SDL's audio and the SDL_mixer device, held open for as long as this object lives. Opening it
// initialises SDL's audio, and closing it quits that again, so that SDL runs only while a
// sound is in use. Raises EMCIDeviceError, in words that name the device rather than any sound,
// when the device cannot be opened.
class AudioDevice final : public AudioOutput {
public:
    AudioDevice();
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;
};

// The mixer's buffers on one of SDL's drivers: how long each is, and how many lie between the
// mixer and the speaker once the driver has one, SDL's own included.
struct DriverBuffers {
    int frames;
    uint64_t held;
};
DriverBuffers BuffersOf(std::string_view driver);
// The name of the driver SDL's audio runs on, empty when it runs on none.
std::string CurrentAudioDriver();
