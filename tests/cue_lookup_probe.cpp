// Copied beside an installed program, reports where a program in that place finds its sound
// cues: the program's own sounds folder on the first line, then one line per cue with the folder
// its file was found and played from, then the sound module the cues loaded. Exits non-zero when
// a cue cannot be played or the module was loaded before the first cue.
#include "EMCIDeviceError.h"
#include "PlayCue.h"
#include "SoundCue.h"
#include "SoundFolders.h"
#include "TMediaPlayer.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The file of the sound module as this process has it mapped; empty while it is not loaded.
std::string LoadedSoundModule() {
    const std::filesystem::path name = ProgramSoundModule().filename();
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::size_t file = line.find('/');
        if (file != std::string::npos &&
            std::filesystem::path(line.substr(file)).filename() == name) {
            return line.substr(file);
        }
    }
    return {};
}

} // namespace

int main() {
    std::cout << ProgramSoundsFolder().string() << '\n';
    if (const std::string early = LoadedSoundModule(); !early.empty()) {
        std::cout << "sound module loaded before the first cue: " << early << '\n';
        return 1;
    }
    TMediaPlayer player;
    int failures = 0;
    for (const SoundCue cue : {SoundCue::Right, SoundCue::Wrong, SoundCue::Cheat}) {
        try {
            PlayCue(player, cue);
        } catch (const EMCIDeviceError& error) {
            std::cout << CueFileName(cue) << " not played: " << error.what() << '\n';
            ++failures;
            continue;
        }
        for (const std::filesystem::path& folder : player.SearchFolders()) {
            if (std::filesystem::exists(folder / CueFileName(cue))) {
                std::cout << CueFileName(cue) << " in " << folder.string() << '\n';
                break;
            }
        }
    }
    std::cout << "sound module " << LoadedSoundModule() << '\n';
    return failures == 0 ? 0 : 1;
}
