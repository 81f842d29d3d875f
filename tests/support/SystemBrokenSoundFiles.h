#pragma once

// The broken sound files that only some systems can hold: devices and pipes in a folder, where
// the system keeps them there. BrokenSoundFiles() lists these with the rest.

#include "BrokenSoundFiles.h"

#include <span>

std::span<const BrokenSoundFile> SystemBrokenSoundFiles();
