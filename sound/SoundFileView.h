#pragma once

#include "SoundFile.h"

#include <cstdint>
#include <vector>

// A sound file as its decoder is shown it, where what the file itself says would mislead the
// decoder: read from `start` on, as if the file began there, with some of its 32-bit
// little-endian fields replaced. None, with the file closed, when SDL has no memory left for it.
struct ReplacedField {
    long long at; // where the field stands, counted from `start`
    uint32_t value;
};
SoundFile ViewSoundFile(SoundFile file, long long start, const std::vector<ReplacedField>& fields);

// A wave whose RIFF and data sizes run past the end of its file, as a writer that cannot seek
// back leaves them (0xFFFFFFFF, or 0x7FFFF000 of data), read with both sizes cut to what the file
// holds: its decoder then plays to the end of the file and says how long that lasts, where it
// would say hours. `dataSizeAt` is where the data chunk's size stands, `dataBytes` what follows
// it to the file's end.
SoundFile CutWaveSizes(SoundFile wave, long long dataSizeAt, uint32_t dataBytes);

// An MP3 read from its first frame on, after `tagBytes` of ID3v2 tags: its decoder would take the
// tags for sound when it works out the length from the file's size.
SoundFile SkipLeadingTags(SoundFile mp3, long long tagBytes);
