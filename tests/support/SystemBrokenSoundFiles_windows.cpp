#include "SystemBrokenSoundFiles.h"

// Windows keeps no devices or pipes in its folders: a device's name, such as NUL or CON, names the
// device wherever it stands, and no cue's file can be named so.
std::span<const BrokenSoundFile> SystemBrokenSoundFiles() {
    return {};
}
