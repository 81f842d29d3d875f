#include "SystemBrokenSoundFiles.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>

namespace {

namespace fs = std::filesystem;

void MakeFifo(const fs::path& file) {
    if (mkfifo(file.c_str(), 0600) != 0) {
        throw std::system_error(errno, std::generic_category(), "mkfifo " + file.string());
    }
}

const BrokenSoundFile Table[] = {
    // None of these ever ends: read whole, as a sound file is, the devices filled the memory, and
    // opening the pipe to read waited for a writer that never came.
    {"link_to_dev_zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
     " is a device, not a sound file", false},
    {"link_to_dev_urandom", [](const fs::path& file) { fs::create_symlink("/dev/urandom", file); },
     " is a device, not a sound file", false},
    {"fifo_nobody_writes", MakeFifo, " is a pipe or a socket, not a sound file", false},
};

} // namespace

std::span<const BrokenSoundFile> SystemBrokenSoundFiles() {
    return Table;
}
