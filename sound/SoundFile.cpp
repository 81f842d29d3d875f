#include "SoundFile.h"

#include "AudioDevice.h"
#include "TMediaPlayer.h"

#include <SDL.h>
#include <array>
#include <cerrno>
#include <string>
#include <system_error>

namespace {

// `error` is the system's error number, or 0 when only SDL knows what went wrong.
[[noreturn]] void fail(const char* wording, const std::filesystem::path& path, int error) {
    const std::string reason =
        error != 0 ? std::generic_category().message(error) : AudioLayerError();
    throw EMCIDeviceError(wording, path.string(), reason);
}

} // namespace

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
