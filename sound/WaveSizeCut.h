#pragma once

#include "SoundFile.h"

#include <cstdint>

// A wave whose RIFF and data sizes run past the end of its file, as a writer that cannot seek
// back leaves them (0xFFFFFFFF, or 0x7FFFF000 of data), read with both sizes cut to what the file
// holds: its decoder then plays to the end of the file and says how long that lasts, where it
// would say hours. `dataSizeAt` is where the data chunk's size stands, `dataBytes` what follows
// it to the file's end; the rest of the file is read as it is. None, with the wave closed, when
// SDL has no memory left for it.
SoundFile CutWaveSizes(SoundFile wave, long long dataSizeAt, uint32_t dataBytes);
