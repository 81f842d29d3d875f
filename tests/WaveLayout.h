#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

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

inline uint32_t LittleEndian(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

// Reads the chunks of `file` up to its data chunk, leaving `file` at the first sample.
inline WaveLayout ReadWaveLayout(std::ifstream& file, const std::filesystem::path& path) {
    unsigned char header[12];
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) {
        throw std::runtime_error("no wave header in " + path.string());
    }
    WaveLayout layout;
    unsigned char chunk[8];
    while (file.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        const uint32_t size = LittleEndian(chunk + 4, 4);
        if (std::equal(chunk, chunk + 4, "fmt ")) {
            unsigned char format[16];
            file.read(reinterpret_cast<char*>(format), sizeof format);
            layout.formatTag = uint16_t(LittleEndian(format, 2));
            layout.channels = uint16_t(LittleEndian(format + 2, 2));
            layout.sampleRate = LittleEndian(format + 4, 4);
            layout.byteRate = LittleEndian(format + 8, 4);
            layout.bitsPerSample = uint16_t(LittleEndian(format + 14, 2));
            file.seekg(std::streamoff(size) + size % 2 - std::streamoff(sizeof format),
                       std::ios::cur);
        } else if (std::equal(chunk, chunk + 4, "data") && layout.byteRate != 0) {
            layout.dataSize = size;
            return layout;
        } else {
            file.seekg(std::streamoff(size) + size % 2, std::ios::cur);
        }
    }
    throw std::runtime_error("no sound data in " + path.string());
}
