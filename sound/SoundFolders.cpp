#include "SoundFolders.h"

#include "ProgramFolders.h"

#include <utility>

std::filesystem::path ProgramSoundsFolder() {
    const auto data = ProgramDataFolder();
    return data.empty() ? data : data / "sounds";
}

std::filesystem::path ProgramSoundModule() {
    const auto folder = ProgramFolder();
    if (folder.empty()) {
        return {};
    }
    // The module's place relative to the program, the same in the build and the install tree.
    return (folder / TOVIX_SOUND_MODULE_FROM_PROGRAM).lexically_normal();
}

std::vector<std::filesystem::path> DefaultSoundFolders() {
    std::vector<std::filesystem::path> folders{std::filesystem::path()};
    if (auto own = ProgramSoundsFolder(); !own.empty()) {
        folders.push_back(std::move(own));
    }
    return folders;
}
