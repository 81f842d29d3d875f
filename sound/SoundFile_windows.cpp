#include "SoundFile.h"
#include "SoundFileChecks.h"

#include <SDL.h>
#include <string>

namespace {

FileKind KindOf(std::filesystem::file_type type) {
    switch (type) {
    case std::filesystem::file_type::regular:
        return FileKind::Regular;
    case std::filesystem::file_type::directory:
        return FileKind::Folder;
    case std::filesystem::file_type::fifo:
    case std::filesystem::file_type::socket:
        return FileKind::PipeOrSocket;
    default:
        return FileKind::Device;
    }
}

} // namespace

void SoundFileCloser::operator()(SDL_RWops* file) const {
    SDL_RWclose(file);
}

SoundFile OpenSoundFile(const std::filesystem::path& path) {
    // Looked at before it is opened, so that no device is opened at all.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error) {
        FailToOpen(path, error);
    }
    RequireRegularFile(KindOf(status.type()), path);
    // SDL opens a file by its name in UTF-8, through the system's wide-character calls.
    const std::u8string name = path.u8string();
    SoundFile file(SDL_RWFromFile(reinterpret_cast<const char*>(name.c_str()), "rb"));
    if (!file) {
        FailToOpen(path, {});
    }
    const Sint64 bytes = SDL_RWsize(file.get());
    if (bytes < 0) {
        FailToRead(path, {});
    }
    RequireContent(bytes, path);
    return file;
}
