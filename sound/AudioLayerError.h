#pragma once

#include "EMCIDeviceError.h"

// SDL's latest error text, or the program's own words where it has none or says it ran out of
// memory.
Reason AudioLayerError();

// SDL's latest error is that memory ran out.
bool AudioLayerRanOutOfMemory();
