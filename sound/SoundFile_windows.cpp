#include "SoundFile.h"
#include "SoundFileChecks.h"
#include "WindowsErrorText.h"

#include <SDL.h>
#include <string>
#include <windows.h>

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

// Why `path` cannot be looked at, in Windows' words: std::filesystem gives the C runtime's errno
// for it (`error`), whose words are English in every language. Windows' own code for the same
// look is taken where Windows has one.
std::error_code LookFailure(const std::filesystem::path& path, std::error_code error) {
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        return WindowsError(GetLastError());
    }
    return error;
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
        FailToOpen(path, LookFailure(path, error));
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
