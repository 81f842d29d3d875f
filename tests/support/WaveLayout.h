#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

// What the tests and benchmarks read of a RIFF wave file of our own cues: its format and how many
// bytes of samples it holds.
struct WaveLayout {
    uint16_t formatTag = 0; // 1 for PCM
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0;
    uint16_t bitsPerSample = 0;
    uint32_t dataSize = 0;
};

// Reads the chunks of `file` up to its data chunk, leaving `file` at the first sample. Throws
// std::runtime_error, naming `path`, when there is no header or no data chunk.
WaveLayout ReadWaveLayout(std::ifstream& file, const std::filesystem::path& path);
