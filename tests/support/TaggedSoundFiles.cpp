#include "TaggedSoundFiles.h"

#include "FlacFile.h"
#include "Mp3File.h"
#include "SoundFiles.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t Rate = 8000;

// 10 ms of a quiet rising ramp.
std::vector<int16_t> ShortSound() {
    std::vector<int16_t> ramp(80);
    for (size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = static_cast<int16_t>(i * 64);
    }
    return ramp;
}

// Writes `start`, then `zeros` zero bytes that take no room on the disk, then `end`.
void WriteAroundZeros(const fs::path& file, const std::string& start, uint64_t zeros,
                      const std::string& end) {
    WriteFile(file, start);
    fs::resize_file(file, start.size() + zeros);
    std::ofstream(file, std::ios::binary | std::ios::app) << end;
}

std::string BigEndian32(uint32_t value) {
    std::string bytes;
    for (int i = 3; i >= 0; --i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
    return bytes;
}

std::string LittleEndian32(uint32_t value) {
    std::string bytes = BigEndian32(value);
    return {bytes.rbegin(), bytes.rend()};
}

} // namespace

void WriteWaveReadingWhole(const fs::path& file, uint32_t readWhole) {
    // RIFF, fmt and the data chunk's header take 44 bytes, the LIST chunk's header 8.
    const uint32_t tagBytes = readWhole - 52;
    const std::string wave = WaveBytes(ShortSound(), Rate);
    WriteAroundZeros(file, wave.substr(0, 36) + "LIST" + LittleEndian32(tagBytes), tagBytes,
                     wave.substr(36));
}

void WriteAiffReadingWhole(const fs::path& file, uint32_t readWhole) {
    // FORM, COMM, SSND's header, offset and block size, and the ANNO chunk's header take 62 bytes.
    const uint32_t tagBytes = readWhole - 62;
    std::string aiff = AiffBytes(ShortSound(), Rate);
    aiff.replace(4, 4, BigEndian32(static_cast<uint32_t>(aiff.size()) + tagBytes));
    WriteAroundZeros(file, aiff.substr(0, 38) + "ANNO" + BigEndian32(tagBytes), tagBytes,
                     aiff.substr(38));
}

void WriteFlacReadingWhole(const fs::path& file, uint32_t readWhole) {
    // The stream info takes 38 bytes with its header, the comments block's header 4.
    const uint32_t blockBytes = readWhole - 42;
    std::string flac = FlacBytes(ShortSound(), Rate);
    flac[4] = 0x00; // the stream info is no longer last
    // The last block, of type 4: the comments' vendor, none, then one comment of zeros.
    const std::string block = BigEndian32(0x84000000u | blockBytes) + LittleEndian32(0) +
                              LittleEndian32(1) + LittleEndian32(blockBytes - 12) + "COMMENT=";
    WriteAroundZeros(file, flac.substr(0, 42) + block, blockBytes - 12 - 8, flac.substr(42));
}

void WriteMp3ReadingWhole(const fs::path& file, uint32_t readWhole) {
    const uint32_t tagBytes = readWhole - 10; // after its 10-byte header
    std::string header("ID3\x04\x00\x00", 6); // version 2.4, no flags
    for (int shift = 21; shift >= 0; shift -= 7) {
        header.push_back(static_cast<char>((tagBytes >> shift) & 0x7Fu)); // 7 bits a byte
    }
    WriteAroundZeros(file, header, tagBytes, "");
    AppendMp3Frames(file, 10, [](uint64_t) { return true; });
}
