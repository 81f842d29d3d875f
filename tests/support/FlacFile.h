#pragma once

// FLAC files for the tests, made byte by byte: no encoder needed for samples stored as they are.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A whole 16-bit mono FLAC of these samples at `rate` frames a second (below 2^20), each frame
// holding up to 4096 of them unencoded, its stream info the only metadata block.
std::string FlacBytes(const std::vector<int16_t>& samples, uint32_t rate);

// The layout of a FLAC's samples: 16 or 24 bits, one to eight channels.
struct FlacShape {
    uint32_t rate;
    int channels;
    int bits;
};

// Writes into `file` a whole FLAC of `frames` frames of `shape`, each channel's sample of frame
// `i` being `sample(i)`, stored unencoded, frame by frame: a file of tens of megabytes is never
// held whole. `metadata`, whole metadata blocks, follows the stream info; the last of them, or the
// stream info, is flagged last.
void WriteFlac(const std::filesystem::path& file, const FlacShape& shape, uint64_t frames,
               const std::function<int32_t(uint64_t frame)>& sample,
               const std::string& metadata = "");
