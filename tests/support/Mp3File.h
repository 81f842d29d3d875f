#pragma once

// MP3 files for the tests, made byte by byte: no encoder needed for a tone of one spectral line.

#include <cstdint>
#include <filesystem>
#include <functional>

// An MPEG-1 layer III frame's sound: 1152 frames at 48 kHz in stereo, 24 ms.
inline constexpr uint32_t Mp3Rate = 48000;
inline constexpr uint32_t Mp3FrameSamples = 1152;

// Appends to `file` `frames` MPEG-1 layer III frames of 48 kHz stereo at a constant 320 kbit/s,
// 960 bytes each: frame `i` holds a loud tone of about 350 Hz on both channels when `loud(i)`,
// and silence otherwise.
void AppendMp3Frames(const std::filesystem::path& file, uint64_t frames,
                     const std::function<bool(uint64_t frame)>& loud);
