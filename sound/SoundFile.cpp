#include "SoundFile.h"

#include "AudioLayerError.h"
#include "EMCIDeviceError.h"

#include <SDL.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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
[[noreturn]] void Fail(const char* wording, const std::filesystem::path& path, int error) {
    Reason reason =
        error != 0 ? Reason::Given(std::generic_category().message(error)) : AudioLayerError();
    throw EMCIDeviceError(wording, path.string(), std::move(reason));
}

// Refuses anything but a regular file: a device or a pipe may never end, or block the reader.
void RequireRegularFile(const struct stat& status, const std::filesystem::path& path) {
    if (S_ISDIR(status.st_mode)) {
        //: %1 is a sound file.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 is a folder, not a sound file"),
                              path.string(), "");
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
}

} // namespace

void SoundFileCloser::operator()(SDL_RWops* file) const {
    SDL_RWclose(file);
}

SoundFile OpenSoundFile(const std::filesystem::path& path) {
    // Looked at before it is opened, so that no device is opened at all: opening one can wait, or
    // do something to the device.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        Fail(CouldNotOpen, path, errno);
    }
    RequireRegularFile(status, path);
    // Without waiting, and looked at once more when open, in case the file was swapped meanwhile.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        Fail(CouldNotOpen, path, errno);
    }
    FILE* stream = fdopen(descriptor, "rb");
    if (stream == nullptr) {
        const int error = errno;
        close(descriptor);
        Fail(CouldNotOpen, path, error);
    }
    SoundFile file(SDL_RWFromFP(stream, SDL_TRUE));
    if (!file) {
        std::fclose(stream);
        Fail(CouldNotOpen, path, 0);
    }
    if (fstat(descriptor, &status) != 0) {
        Fail(CouldNotRead, path, errno);
    }
    RequireRegularFile(status, path);
    if (status.st_size == 0) {
        //: %1 is a sound file.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 is empty"), path.string(), "");
    }
    return file;
}
