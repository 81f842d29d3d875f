#include "AudioLayerError.h"

#include <SDL.h>
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

bool AudioLayerRanOutOfMemory() {
    // SDL's own words for it, in English whatever the language.
    const char* text = SDL_GetError();
    return text != nullptr && std::string_view(text) == "Out of memory";
}

Reason AudioLayerError() {
    const std::string_view text = SDL_GetError() != nullptr ? SDL_GetError() : "";
    if (text.empty()) {
        //: The reason after "Cannot play %1: " when the audio layer gives none.
        return Reason::Own(SOUND_TEXT("Sound", "Unknown error code"));
    }
    if (AudioLayerRanOutOfMemory()) {
        //: The reason after "Cannot play %1: ".
        return Reason::Own(SOUND_TEXT("Sound", "there is not enough memory left for it"));
    }
    return Reason::Given(std::string(text));
}

namespace {

bool SameDriver(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SDL_strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// SDL's own name for `name`, one of its drivers; none when SDL has no such driver.
std::optional<std::string> KnownDriver(std::string_view name) {
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        if (const char* known = SDL_GetAudioDriver(i); SameDriver(name, known)) {
            return known;
        }
    }
    return std::nullopt;
}

std::optional<std::string> FirstDriverTried() {
    // SDL skips the names it does not know.
    std::string_view wanted =
        SDL_GetHint(SDL_HINT_AUDIODRIVER) != nullptr ? SDL_GetHint(SDL_HINT_AUDIODRIVER) : "";
    while (!wanted.empty()) {
        const size_t comma = std::min(wanted.find(','), wanted.size());
        if (auto known = KnownDriver(wanted.substr(0, comma))) {
            return known;
        }
        wanted.remove_prefix(std::min(comma + 1, wanted.size()));
    }
    if (SDL_GetNumAudioDrivers() > 0) {
        return SDL_GetAudioDriver(0);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> UnreachedSoundServer(std::string_view driver) {
    const std::optional<std::string> first = FirstDriverTried();
    if (!first || SameDriver(*first, driver)) {
        return std::nullopt;
    }
    // SDL's sound-server drivers, by the names their makers give the servers.
    static constexpr std::pair<std::string_view, std::string_view> Servers[] = {
        {"pulseaudio", "PulseAudio"}, {"pipewire", "PipeWire"}, {"jack", "JACK"}};
    for (const auto& [sdlName, name] : Servers) {
        if (*first == sdlName) {
            return std::string(name);
        }
    }
    return std::nullopt;
}
