#include "SoundFile.h"

#include "AudioLayerError.h"
#include "EMCIDeviceError.h"

#include <SDL.h>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

//: %1 is a sound file, %2 the system's reason.
constexpr const char* CouldNotOpen = SOUND_TEXT("Sound", "Couldn't open %1: %2");
//: %1 is a sound file, %2 the system's reason.
constexpr const char* CouldNotRead = SOUND_TEXT("Sound", "Couldn't read %1: %2");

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

namespace {

// Refuses anything but a regular file: a device or a pipe may never end, or block the reader.
void RequireRegularFile(const struct stat& status, const std::filesystem::path& path) {
    if (S_ISDIR(status.st_mode)) {
        fail(CouldNotOpen, path, EISDIR);
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        //: %1 is a sound file.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 is a device, not a sound file"),
                              path.string(), "");
    }
    if (!S_ISREG(status.st_mode)) {
        //: %1 is a sound file.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 is a pipe or a socket, not a sound file"),
                              path.string(), "");
    }
    if (status.st_size > MaxSoundFileBytes) {
        //: %1 is a sound file, %2 a number of megabytes.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 is too large to play: over %2 MB"),
                              path.string(), std::to_string(MaxSoundFileBytes >> 20));
    }
}

} // namespace

SoundFile OpenSoundFile(const std::filesystem::path& path) {
    // Looked at before it is opened, so that no device is opened at all: opening one can wait, or
    // do something to the device.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        fail(CouldNotOpen, path, errno);
    }
    RequireRegularFile(status, path);
    // Without waiting, and looked at once more when open, in case the file was swapped meanwhile.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        fail(CouldNotOpen, path, errno);
    }
    FILE* stream = fdopen(descriptor, "rb");
    if (stream == nullptr) {
        const int error = errno;
        close(descriptor);
        fail(CouldNotOpen, path, error);
    }
    SoundFile file(SDL_RWFromFP(stream, SDL_TRUE));
    if (!file) {
        std::fclose(stream);
        fail(CouldNotOpen, path, 0);
    }
    if (fstat(descriptor, &status) != 0) {
        fail(CouldNotRead, path, errno);
    }
    RequireRegularFile(status, path);
    if (status.st_size == 0) {
        //: %1 is a sound file.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 is empty"), path.string(), "");
    }
    return file;
}
