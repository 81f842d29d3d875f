#include "AudioLayerError.h"

#include <SDL.h>
#include <string>
#include <string_view>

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
