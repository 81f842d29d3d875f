// Copied beside an installed program, reports where a program in that place finds its sound
// cues: the program's own sounds folder on the first line, then one line per cue with the folder
// its file was found and opened in. Exits non-zero when a cue cannot be opened.
#include "TMediaPlayer.h"

#include <filesystem>
#include <iostream>

int main() {
    std::cout << ProgramSoundsFolder().string() << '\n';
    TMediaPlayer player;
    int failures = 0;
    for (const SoundCue cue : {SoundCue::Right, SoundCue::Wrong, SoundCue::Cheat}) {
        player.FileName = CueFileName(cue);
        try {
            player.Open();
            player.Close();
        } catch (const EMCIDeviceError& error) {
            std::cout << player.FileName << " not opened: " << error.what() << '\n';
            ++failures;
            continue;
        }
        for (const std::filesystem::path& folder : player.SearchFolders()) {
            if (std::filesystem::exists(folder / player.FileName)) {
                std::cout << player.FileName << " in " << folder.string() << '\n';
                break;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
