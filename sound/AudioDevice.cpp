#include "AudioDevice.h"

#include "AudioLayerError.h"
#include "EMCIDeviceError.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <optional>
#include <string>
#include <utility>

AudioDevice::AudioDevice() {
    // Without this SDL takes over SIGINT and SIGTERM, and the program could no longer be stopped
    // from a terminal or by the desktop.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    // SDL's texts for a missing sound server or card name neither the device nor the sound.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        //: %2 is the audio layer's reason.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "No sound device can be found: %2"), "",
                              AudioLayerError());
    }
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, Channels, BufferFrames) != 0) {
        Reason reason = AudioLayerError();
        const char* driver = SDL_GetCurrentAudioDriver();
        std::string device = driver != nullptr ? driver : "";
        const std::optional<std::string> server = UnreachedSoundServer(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // The driver SDL fell back on is not what the desktop plays through, and its reason
        // tells a parent nothing to act on.
        if (server) {
            //: %1 is the name of the desktop's sound server, such as PulseAudio or PipeWire.
            throw EMCIDeviceError(
                SOUND_TEXT("Sound", "The desktop's sound server (%1) cannot be reached"), *server,
                "");
        }
        //: %1 is the name of the kind of sound device, such as pulseaudio or alsa, %2 the audio
        //: layer's reason.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "The sound device (%1) cannot be opened: %2"),
                              std::move(device), std::move(reason));
    }
}

AudioDevice::~AudioDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
