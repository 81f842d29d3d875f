/*
 * Turns what was found out about a sound file, its kind, its size or a system error, into the
 * EMCIDeviceError that names the file. The two Require functions return quietly when the file
 * passes, while the two FailTo functions always throw, through Fail.
 */
#include "SoundFileChecks.h"

#include "AudioLayerError.h"
#include "EMCIDeviceError.h"

#include <utility>

namespace {

[[noreturn]] void Fail(const char* wording, const std::filesystem::path& path,
                       std::error_code error) {
    // An error_code tests false when its value is 0, which sends the reason to the audio layer's
    // text.
    Reason reason = error ? Reason::Given(error.message()) : AudioLayerError();
    throw EMCIDeviceError(wording, path.string(), std::move(reason));
}

} // namespace

void RequireRegularFile(FileKind kind, const std::filesystem::path& path) {
    // There is no default: a kind added to FileKind would pass as if regular until it has a case
    // here.
    switch (kind) {
    case FileKind::Regular:
        return;
    case FileKind::Folder:
        //: %1 is a sound file.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 is a folder, not a sound file"),
                              path.string(), "");
    case FileKind::Device:
        //: %1 is a sound file.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 is a device, not a sound file"),
                              path.string(), "");
    case FileKind::PipeOrSocket:
        //: %1 is a sound file.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 is a pipe or a socket, not a sound file"),
                              path.string(), "");
    }
}

void RequireContent(long long bytes, const std::filesystem::path& path) {
    if (bytes == 0) {
        //: %1 is a sound file.
        throw EMCIDeviceError(SOUND_TEXT("Sound", "%1 is empty"), path.string(), "");
    }
}

void FailToOpen(const std::filesystem::path& path, std::error_code error) {
    //: %1 is a sound file, %2 the system's reason.
    Fail(SOUND_TEXT("Sound", "Couldn't open %1: %2"), path, error);
}

void FailToRead(const std::filesystem::path& path, std::error_code error) {
    //: %1 is a sound file, %2 the system's reason.
    Fail(SOUND_TEXT("Sound", "Couldn't read %1: %2"), path, error);
}
