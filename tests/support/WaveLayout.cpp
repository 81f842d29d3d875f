/*
 * Walks a wave file chunk by chunk from the stream's place, which must be the file's start, keeps
 * the format's numbers and stops where the samples begin.
 */
#include "WaveLayout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Works from the last byte down, so that the first ends lowest: 0x40 0x1F gives 0x1F40, 8000.
uint32_t LittleEndian(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

} // namespace

WaveLayout ReadWaveLayout(std::ifstream& file, const std::filesystem::path& path) {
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
            // Skips what the format holds beyond the 16 bytes read, and the pad byte of an odd
            // size: a size of 18 leaves 2.
            file.seekg(std::streamoff(size) + size % 2 - std::streamoff(sizeof format),
                       std::ios::cur);
        } else if (std::equal(chunk, chunk + 4, "data") && layout.byteRate != 0) {
            // Reached once the byte rate is known: a data chunk ahead of the format is passed
            // over.
            layout.dataSize = size;
            return layout;
        } else {
            file.seekg(std::streamoff(size) + size % 2, std::ios::cur);
        }
    }
    throw std::runtime_error("no sound data in " + path.string());
}
