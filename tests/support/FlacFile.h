#pragma once

// FLAC files for the tests, made byte by byte: no encoder needed for samples stored as they are.

#include <cstdint>
#include <string>
#include <vector>

// A whole 16-bit mono FLAC of these samples at `rate` frames a second (below 2^20), each frame
// holding up to 4096 of them unencoded, its stream info the only metadata block.
std::string FlacBytes(const std::vector<int16_t>& samples, uint32_t rate);
