#include "SoundFile.h"

#include "AudioLayerError.h"
#include "EMCIDeviceError.h"

#include <SDL.h>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

// `error` is the system's error number, or 0 when only SDL knows what went wrong.
[[noreturn]] void fail(const char* wording, const std::filesystem::path& path, int error) {
    Reason reason =
        error != 0 ? Reason::Given(std::generic_category().message(error)) : AudioLayerError();
    throw EMCIDeviceError(wording, path.string(), std::move(reason));
}

bool Read(SDL_RWops* file, unsigned char* into, size_t count) {
    return SDL_RWread(file, into, 1, count) == count;
}

bool Named(const unsigned char* bytes, std::string_view name) {
    return std::string_view(reinterpret_cast<const char*>(bytes), name.size()) == name;
}

uint32_t LittleEndian(const unsigned char* bytes) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

uint32_t BigEndian(const unsigned char* bytes) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

// Walks the chunks after the 12-byte file header to the one named `wanted` and reads the first
// bytes of its body; chunk sizes are read by `size`, and a chunk of odd size is padded.
bool ReadChunk(SDL_RWops* file, std::string_view wanted, uint32_t (*size)(const unsigned char*),
               unsigned char* into, size_t count) {
    std::array<unsigned char, 8> header{};
    while (Read(file, header.data(), header.size())) {
        const uint32_t length = size(header.data() + 4);
        if (Named(header.data(), wanted)) {
            return length >= count && Read(file, into, count);
        }
        if (SDL_RWseek(file, static_cast<Sint64>(length) + length % 2, RW_SEEK_CUR) < 0) {
            return false;
        }
    }
    return false;
}

// An AIFF rate: an 80-bit big-endian extended float.
double ExtendedFloat(const unsigned char* bytes) {
    const int exponent = (bytes[0] & 0x7F) << 8 | bytes[1];
    const uint64_t mantissa =
        static_cast<uint64_t>(BigEndian(bytes + 2)) << 32 | BigEndian(bytes + 6);
    const double magnitude = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
    return (bytes[0] & 0x80) != 0 ? -magnitude : magnitude;
}

std::optional<double> ReadDeclaredRate(SDL_RWops* file) {
    std::array<unsigned char, 12> start{}; // the format's name, a size, the kind of sound
    if (!Read(file, start.data(), start.size())) {
        return std::nullopt;
    }
    if (Named(start.data(), "RIFF") && Named(start.data() + 8, "WAVE")) {
        std::array<unsigned char, 8> format{}; // tag, channels, rate
        if (ReadChunk(file, "fmt ", LittleEndian, format.data(), format.size())) {
            return LittleEndian(format.data() + 4);
        }
    } else if (Named(start.data(), "FORM") &&
               (Named(start.data() + 8, "AIFF") || Named(start.data() + 8, "AIFC"))) {
        std::array<unsigned char, 18> common{}; // channels, frames, bits, rate
        if (ReadChunk(file, "COMM", BigEndian, common.data(), common.size())) {
            return ExtendedFloat(common.data() + 8);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<double> DeclaredSampleRate(SDL_RWops* file) {
    auto rate = ReadDeclaredRate(file);
    SDL_RWseek(file, 0, RW_SEEK_SET);
    return rate;
}

void SoundFileCloser::operator()(SDL_RWops* file) const {
    SDL_RWclose(file);
}

SoundFile OpenSoundFile(const std::filesystem::path& path) {
    errno = 0;
    SoundFile file(SDL_RWFromFile(path.c_str(), "rb"));
    if (!file) {
        fail("Couldn't open %1: %2", path, errno);
    }
    // A folder opens like a file on this system and fails only when read, so read a little now.
    std::array<char, 4> start{};
    SDL_ClearError();
    errno = 0;
    const size_t read = SDL_RWread(file.get(), start.data(), 1, start.size());
    const int readError = errno;
    if (read == 0 && *SDL_GetError() != '\0') {
        fail("Couldn't read %1: %2", path, readError);
    }
    if (read == 0) {
        throw EMCIDeviceError("%1 is empty", path.string(), "");
    }
    SDL_RWseek(file.get(), 0, RW_SEEK_SET);
    return file;
}
