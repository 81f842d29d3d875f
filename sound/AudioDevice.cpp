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
    std::string device = CurrentAudioDriver();
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, Channels, BuffersOf(device).frames) != 0) {
        Reason reason = AudioLayerError();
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

DriverBuffers BuffersOf(std::string_view driver) {
    // SDL's PulseAudio driver asks the server for a latency of one buffer, and the server runs
    // its sink at a quarter of that: with short buffers a busy machine cannot keep the stream
    // fed, and the cue is heard in pieces, stretched by silence.
    if (driver == "pulseaudio") {
        return {2048, 2};
    }
    // Elsewhere short, so that opening and closing cost little time. SDL asks ALSA for two
    // periods of a buffer each; its dummy and disk drivers hold none beyond SDL's own.
    constexpr int Short = 512;
    if (driver == "alsa") {
        return {Short, 3};
    }
    if (driver == "dummy" || driver == "disk") {
        return {Short, 1};
    }
    return {Short, 2};
}

std::string CurrentAudioDriver() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr ? driver : "";
}
