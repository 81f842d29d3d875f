#include "AudioLayerError.h"

#include <SDL.h>

std::string AudioLayerError() {
    const char* text = SDL_GetError();
    return text != nullptr && *text != '\0' ? text : "Unknown error code";
}
