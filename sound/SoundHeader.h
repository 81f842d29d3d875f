#pragma once

#include <optional>

struct SDL_RWops;

// The kinds of sound file a cue may be; the decoders stream each in blocks.
enum class SoundFormat { Wave, Aiff, OggVorbis, OggOpus, Flac, Mp3 };

// Where a wave's or an AIFF's samples lie, as its header says.
struct SampleData {
    long long start = 0;  // the offset of the first sample
    long long bytes = 0;  // what the header says follows
    long long sizeAt = 0; // where the header says it
};

// What a sound file's first bytes and header declare, read without decoding anything.
struct SoundHeader {
    SoundFormat format = SoundFormat::Wave;
    // A wave's, an AIFF's or a FLAC's sample rate in Hz; none for other formats or a header
    // without one.
    std::optional<double> sampleRate;
    // A wave's, an AIFF's or a FLAC's count of channels; none where the sample rate is none.
    std::optional<int> channels;
    // A wave's or an AIFF's samples; none for other formats or a header without them.
    std::optional<SampleData> samples;
    // What of a FLAC, an Ogg or an MP3 its decoder reads whole, in bytes: a FLAC's metadata
    // blocks, the header packets of an Ogg stream (its comments among them), an MP3's ID3v2 tags
    // at its start. Counted until the walk has passed `walkLimit`; 0 for a wave or an AIFF.
    long long metadataBytes = 0;
    // Whether the header itself is broken, as a FLAC's metadata is when it runs past the file's
    // end or declares the stream's info twice.
    bool broken = false;
};

// The header of the sound in `file`; none when its first bytes are of no format above. Reads at
// most the chunk headers before the samples, or the headers of the metadata before the sound,
// and stops after `walkLimit` bytes of other chunks or metadata. The file is left at its start.
std::optional<SoundHeader> ReadSoundHeader(SDL_RWops* file, long long walkLimit);
