#pragma once

#include <string>

// SDL's latest error text, or "Unknown error code" when it has none.
std::string AudioLayerError();
