#include "SoundFiles.h"

#include "TempFolder.h"

#include <bit>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

// Appends `value` as `size` bytes, the lowest first, as a wave stores every number.
void Put(std::string& bytes, uint32_t value, int size) {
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
    Put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2); // PCM
    Put(bytes, 1, 2); // mono
    Put(bytes, rate, 4);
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

std::string AiffHeader(uint32_t frames, uint32_t rate) {
    std::string bytes = "FORM";
    PutBigEndian(bytes, 4 + 26 + 16 + frames * 2, 4);
    bytes += "AIFFCOMM";
    PutBigEndian(bytes, 18, 4);
    PutBigEndian(bytes, 1, 2); // mono
    PutBigEndian(bytes, frames, 4);
    PutBigEndian(bytes, 16, 2);
    // The rate as an 80-bit float: a biased exponent, then the mantissa with its top bit set;
    // zero is all zeros.
    const auto top = static_cast<int>(std::bit_width(rate)) - 1; // the rate's highest bit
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
    std::ofstream(file, std::ios::binary) << bytes;
}

size_t OpenFiles() {
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code closed; // the folder's own descriptor is gone by the time it is read
        const std::string target = std::filesystem::read_symlink(entry.path(), closed).string();
        if (target.starts_with('/')) {
            ++files;
        }
    }
    return files;
}

size_t PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stoull(line.substr(6)) * 1024; // in kB
        }
    }
    throw std::runtime_error("the system does not tell the peak memory");
}

void PlayIntoFile(const std::filesystem::path& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
}

void PlayIntoScratchFile() {
    static const TempFolder folder("tovix-played");
    PlayIntoFile(folder.Path() / "played.raw");
}
