#pragma once

#include "SoundModule.h"

#include <chrono>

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

    // How long the sound the mixer has handed on takes to be heard: the device's buffer.
    static constexpr std::chrono::milliseconds PlayOutTime() {
        return std::chrono::milliseconds(BufferFrames * 1000 / Frequency + 1);
    }

    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;
    // Frames per mixer buffer: small, so that opening and closing cost little time.
    static constexpr int BufferFrames = 512;
};
