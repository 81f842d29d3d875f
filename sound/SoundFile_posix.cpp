#include "SoundFile.h"
#include "SoundFileChecks.h"

#include <SDL.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::error_code SystemError(int error) {
    return {error, std::generic_category()};
}

FileKind KindOf(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        return FileKind::Folder;
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        return FileKind::Device;
    }
    return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::PipeOrSocket;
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
        FailToOpen(path, SystemError(errno));
    }
    RequireRegularFile(KindOf(status), path);
    // Without waiting, and looked at once more when open, in case the file was swapped meanwhile.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        FailToOpen(path, SystemError(errno));
    }
    FILE* stream = fdopen(descriptor, "rb");
    if (stream == nullptr) {
        const int error = errno;
        close(descriptor);
        FailToOpen(path, SystemError(error));
    }
    SoundFile file(SDL_RWFromFP(stream, SDL_TRUE));
    if (!file) {
        std::fclose(stream);
        FailToOpen(path, {});
    }
    if (fstat(descriptor, &status) != 0) {
        FailToRead(path, SystemError(errno));
    }
    RequireRegularFile(KindOf(status), path);
    RequireContent(status.st_size, path);
    return file;
}
