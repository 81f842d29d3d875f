/*
 * Builds 16-bit mono PCM waves in memory, writes bytes to files, counts this process's open
 * descriptors and points SDL's audio at a file through the environment.
 */
#include "SoundFiles.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// Appends `value` as `size` bytes, the lowest first, as a wave stores every number.
void Put(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

} // namespace

std::string WaveHeader(uint32_t dataBytes, uint32_t rate) {
    std::string bytes = "RIFF";
    // Counts the header after its first eight bytes, 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's head, plus the samples: 100 data bytes give 136.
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

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

size_t OpenFiles() {
    // The count includes the descriptor the iterator itself holds on the folder, so compare two
    // counts rather than reading one as exact.
    return static_cast<size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

void PlayIntoFile(const std::filesystem::path& file) {
    // These must be set before the audio device opens; the 1 replaces values left by an earlier
    // call.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
}
