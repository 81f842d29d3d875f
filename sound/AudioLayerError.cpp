#include "AudioLayerError.h"

#include <SDL.h>

Reason AudioLayerError() {
    const char* text = SDL_GetError();
    //: The reason after "Cannot play %1: " when the audio layer gives none.
    return text != nullptr && *text != '\0'
               ? Reason::Given(text)
               : Reason::Own(SOUND_TEXT("Sound", "Unknown error code"));
}
