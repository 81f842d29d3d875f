#pragma once

#include "EMCIDeviceError.h"

#include <optional>
#include <string>
#include <string_view>

// SDL's latest error text, or the program's own words where it has none or says it ran out of
// memory.
Reason AudioLayerError();

// SDL's latest error is that memory ran out.
bool AudioLayerRanOutOfMemory();

// The sound server SDL tried first, by its makers' name (PulseAudio, PipeWire, JACK), when SDL
// found it unreachable and went on to `driver`, the one it is using; none when `driver` is the
// first SDL tried or that is no sound server. Where SDL_AUDIODRIVER names drivers, SDL tries
// those.
std::optional<std::string> UnreachedSoundServer(std::string_view driver);
