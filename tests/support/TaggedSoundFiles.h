#pragma once

// Short sounds, 10 ms or so, behind tags and headers of a chosen size: what their decoders read
// whole, as the player counts it, is `readWhole` bytes to the byte. For the files at the bound on
// what may be read whole, which play, and just over it, which are refused. The tags are zeros
// that take no room on the disk.

#include <cstdint>
#include <filesystem>

// The most a decoder may read of a file whole: 16 MB.
inline constexpr uint32_t MostReadWhole = 16u << 20;

// A wave with a LIST chunk; `readWhole`, every chunk but the samples, even and at least 52.
void WriteWaveReadingWhole(const std::filesystem::path& file, uint32_t readWhole);

// An AIFF with an annotation; `readWhole`, every chunk but the samples, even and at least 62.
void WriteAiffReadingWhole(const std::filesystem::path& file, uint32_t readWhole);

// A FLAC with a comments block; `readWhole`, its metadata blocks, from 62 to 2^24 + 41.
void WriteFlacReadingWhole(const std::filesystem::path& file, uint32_t readWhole);

// An MP3 after an ID3v2 tag of padding; `readWhole`, the tag, at least 10.
void WriteMp3ReadingWhole(const std::filesystem::path& file, uint32_t readWhole);
