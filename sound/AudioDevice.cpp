#include "AudioDevice.h"

#include "AudioLayerError.h"
#include "EMCIDeviceError.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <utility>

AudioDevice::AudioDevice() {
    // Without this SDL takes over SIGINT and SIGTERM, and the program could no longer be stopped
    // from a terminal or by the desktop.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    // A wave shorter than its header says is a broken file, not a shorter sound.
    SDL_SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "strict", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw EMCIDeviceError(AudioLayerError());
    }
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, Channels, BufferFrames) != 0) {
        Reason reason = AudioLayerError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw EMCIDeviceError(std::move(reason));
    }
}

AudioDevice::~AudioDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::chrono::milliseconds AudioDevice::PlayingTime(const Mix_Chunk& chunk) const {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
        return {};
    }
    const auto frameBytes = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    const auto frames = static_cast<long long>(chunk.alen / frameBytes);
    return std::chrono::milliseconds(frames * 1000 / frequency);
}
