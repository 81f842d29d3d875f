#pragma once

#include <filesystem>

class SoundModule;

// Loads the sound module in `file` and returns its interface. The module then stays loaded for
// the rest of the run. Raises EMCIDeviceError "Cannot load the sound module: <reason>" when the
// file is missing, is no library or is not the module.
const SoundModule& LoadSoundModule(const std::filesystem::path& file);
