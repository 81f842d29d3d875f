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
