/*
 * Builds wave and AIFF files in memory as strings, a header followed by the samples, and steers
 * SDL's output into a file through environment variables. The two formats differ in byte order, so
 * each has its own helper for writing numbers. The headers are made separately from the samples,
 * so that a test can declare sizes that its data does not match.
 */
#include "SoundFiles.h"

#include "Environment.h"
#include "TempFolder.h"

#include <bit>
#include <fstream>
#include <string>

namespace {

// Appends `value` as `size` bytes, the lowest first, as a wave stores every number.
void Put(std::string& bytes, uint32_t value, int size) {
    // 44100 is 0xAC44, so in four bytes it becomes 44 AC 00 00.
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

// Appends `value` as `size` bytes, the highest first, as an AIFF stores every number.
void PutBigEndian(std::string& bytes, uint64_t value, int size) {
    for (int i = size - 1; i >= 0; --i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

} // namespace

std::string WaveHeader(uint32_t dataBytes, uint32_t rate) {
    std::string bytes = "RIFF";
    // The RIFF size leaves out the 8 bytes up to its own end: 44 - 8 = 36 of the header, plus the
    // data.
    Put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2); // PCM
    Put(bytes, 1, 2); // mono
    Put(bytes, rate, 4);
    // Bytes a second, then bytes a frame, then bits a sample: at 44100 frames a second these are
    // 88200, 2 and 16.
    Put(bytes, rate * 2, 4);
    Put(bytes, 2, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, dataBytes, 4);
    return bytes;
}

std::string WaveBytes(const std::vector<int16_t>& samples, uint32_t rate) {
    std::string bytes = WaveHeader(static_cast<uint32_t>(samples.size() * 2), rate);
    for (const int16_t sample : samples) {
        Put(bytes, static_cast<uint16_t>(sample), 2);
    }
    return bytes;
}

std::string WithPlaceholderSizes(std::string header, Placeholder placeholder) {
    const uint32_t dataBytes = placeholder == Placeholder::AllOnes ? 0xFFFFFFFFu : 0x7FFFF000u;
    // SoX's RIFF size still counts the header: with 44 bytes of it, 0x7FFFF000 + 36 = 0x7FFFF024.
    const uint32_t riffBytes = placeholder == Placeholder::AllOnes
                                   ? 0xFFFFFFFFu
                                   : dataBytes + static_cast<uint32_t>(header.size() - 8);
    std::string riff;
    Put(riff, riffBytes, 4);
    std::string data;
    Put(data, dataBytes, 4);
    // The RIFF size is bytes 4 to 7; the data size is the last four, so the header must end there.
    header.replace(4, 4, riff);
    header.replace(header.size() - 4, 4, data);
    return header;
}

std::string AiffHeader(uint32_t frames, uint32_t rate) {
    std::string bytes = "FORM";
    // The form type, the whole COMM chunk (8 + 18), the SSND chunk's start (8 + 8), and two bytes
    // a frame.
    PutBigEndian(bytes, 4 + 26 + 16 + frames * 2, 4);
    bytes += "AIFFCOMM";
    PutBigEndian(bytes, 18, 4);
    PutBigEndian(bytes, 1, 2); // mono
    PutBigEndian(bytes, frames, 4);
    PutBigEndian(bytes, 16, 2);
    // The rate as an 80-bit float: a biased exponent, then the mantissa with its top bit set;
    // zero is all zeros.
    const auto top = static_cast<int>(std::bit_width(rate)) - 1; // the rate's highest bit
    // For 44100 the highest bit is 15: the exponent is 16383 + 15 = 16398, and the mantissa is
    // 44100 shifted up by 48. Zero has no highest bit, and its shift would be 64, which is
    // undefined, hence the separate case.
    PutBigEndian(bytes, rate == 0 ? 0u : 16383u + static_cast<unsigned>(top), 2);
    PutBigEndian(bytes, rate == 0 ? 0u : static_cast<uint64_t>(rate) << (63 - top), 8);
    bytes += "SSND";
    PutBigEndian(bytes, 8 + frames * 2, 4);
    PutBigEndian(bytes, 0, 8); // offset and block size
    return bytes;
}

std::string AiffBytes(const std::vector<int16_t>& samples, uint32_t rate) {
    std::string bytes = AiffHeader(static_cast<uint32_t>(samples.size()), rate);
    for (const int16_t sample : samples) {
        PutBigEndian(bytes, static_cast<uint16_t>(sample), 2);
    }
    return bytes;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the return.
    std::ofstream(file, std::ios::binary) << bytes;
}

void PlayIntoFile(const std::filesystem::path& file) {
    SetEnvironment("SDL_AUDIODRIVER", "disk");
    SetEnvironment("SDL_DISKAUDIODELAY", "0");
    SetEnvironment("SDL_DISKAUDIOFILE", file.string());
}

void PlayIntoScratchFile() {
    // Static, so that the folder outlives the call and later calls share it; a plain local would
    // remove it before a device opened the file.
    static const TempFolder folder("tovix-played");
    PlayIntoFile(folder.Path() / "played.raw");
}
