#pragma once

#include "EMCIDeviceError.h"

// SDL's latest error text, or "Unknown error code" when it has none.
Reason AudioLayerError();
