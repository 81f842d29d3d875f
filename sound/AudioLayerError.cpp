#include "AudioLayerError.h"

#include <SDL.h>

Reason AudioLayerError() {
    const char* text = SDL_GetError();
    return text != nullptr && *text != '\0' ? Reason::Given(text)
                                            : Reason::Own("Unknown error code");
}
