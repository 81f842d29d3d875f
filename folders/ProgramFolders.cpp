/*
 * Derives the data folder from the program's by path arithmetic alone: /opt/bin gives
 * /opt/share/tovix.
 */
#include "ProgramFolders.h"

std::filesystem::path ProgramDataFolder() {
    const auto folder = ProgramFolder();
    if (folder.empty()) {
        return {};
    }
    return (folder / ".." / "share" / "tovix").lexically_normal();
}
