#include "SoundHeader.h"

#include <SDL.h>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

bool Read(SDL_RWops* file, unsigned char* into, size_t count) {
    return SDL_RWread(file, into, 1, count) == count;
}

bool Named(const unsigned char* bytes, std::string_view name) {
    return std::string_view(reinterpret_cast<const char*>(bytes), name.size()) == name;
}

uint32_t LittleEndian(const unsigned char* bytes) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

uint32_t BigEndian(const unsigned char* bytes) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

// An AIFF rate: an 80-bit big-endian extended float.
double ExtendedFloat(const unsigned char* bytes) {
    const int exponent = (bytes[0] & 0x7F) << 8 | bytes[1];
    const uint64_t mantissa =
        static_cast<uint64_t>(BigEndian(bytes + 2)) << 32 | BigEndian(bytes + 6);
    const double magnitude = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
    return (bytes[0] & 0x80) != 0 ? -magnitude : magnitude;
}

// How a chunk-based format names its parts and reads their sizes.
struct ChunkLayout {
    uint32_t (*size)(const unsigned char*);
    std::string_view format; // the chunk that declares the channels and the rate
    size_t channelsAt;       // where in it the count of channels begins
    int (*channels)(const unsigned char*);
    size_t rateAt;      // where in it the rate begins
    size_t formatBytes; // how much of it holds both
    double (*rate)(const unsigned char*);
    std::string_view samples; // the chunk of samples
    long long samplesAt;      // where in it the samples begin
};

// A count of channels: a 16-bit integer, little-endian in a wave, big-endian in an AIFF.
int WaveChannels(const unsigned char* bytes) {
    return bytes[0] | bytes[1] << 8;
}

int AiffChannels(const unsigned char* bytes) {
    return bytes[0] << 8 | bytes[1];
}

// A wave's rate: a 32-bit little-endian integer.
double WaveRate(const unsigned char* bytes) {
    return LittleEndian(bytes);
}

const ChunkLayout WaveChunks{LittleEndian, "fmt ", 2, WaveChannels, 4, 8, WaveRate, "data", 0};
const ChunkLayout AiffChunks{BigEndian, "COMM", 0, AiffChannels, 8, 18, ExtendedFloat, "SSND", 8};

// Walks the chunks after the 12-byte file header until both the rate and the samples are found
// or `walkLimit` bytes of other chunks lie behind; a chunk of odd size is padded.
void WalkChunks(SDL_RWops* file, const ChunkLayout& layout, long long walkLimit,
                SoundHeader& header) {
    long long walked = 0;
    std::array<unsigned char, 8> chunk{};
    while ((!header.sampleRate || !header.samples) && walked <= walkLimit &&
           Read(file, chunk.data(), chunk.size())) {
        const uint32_t length = layout.size(chunk.data() + 4);
        const Sint64 body = SDL_RWtell(file);
        if (Named(chunk.data(), layout.format) && length >= layout.formatBytes) {
            std::array<unsigned char, 18> start{};
            if (!Read(file, start.data(), layout.formatBytes)) {
                return;
            }
            header.sampleRate = layout.rate(start.data() + layout.rateAt);
            header.channels = layout.channels(start.data() + layout.channelsAt);
        } else if (Named(chunk.data(), layout.samples) && length >= layout.samplesAt) {
            header.samples =
                SampleData{body + layout.samplesAt, length - layout.samplesAt, body - 4};
        } else {
            walked += length;
        }
        // The samples are never read here, however many the header promises.
        if (SDL_RWseek(file, body + length + length % 2, RW_SEEK_SET) < 0) {
            return;
        }
    }
}

// Walks a FLAC's metadata blocks after its 4-byte signature until the one flagged last, or until
// `walkLimit` bytes lie behind. The first block is the stream's info, which holds its rate and
// channels, and no other block may be one.
void WalkFlacMetadata(SDL_RWops* file, long long walkLimit, SoundHeader& header) {
    const Sint64 size = SDL_RWsize(file);
    bool last = false;
    long long walked = 0;
    std::array<unsigned char, 4> block{};
    while (!last && walked <= walkLimit) {
        if (!Read(file, block.data(), block.size())) {
            header.broken = true;
            return;
        }
        last = (block[0] & 0x80) != 0;
        const uint32_t length = BigEndian(block.data()) & 0xFFFFFFu;
        const Sint64 body = SDL_RWtell(file);
        const bool streamInfo = (block[0] & 0x7F) == 0;
        if (body + length > size || (streamInfo && walked > 0)) {
            header.broken = true;
            return;
        }
        std::array<unsigned char, 13> info{}; // the stream info up to its rate and channels
        if (streamInfo && length >= info.size() && Read(file, info.data(), info.size())) {
            header.sampleRate = info[10] << 12 | info[11] << 4 | info[12] >> 4;
            header.channels = (info[12] >> 1 & 7) + 1;
        }
        walked += static_cast<long long>(block.size()) + length;
        header.metadataBytes = walked;
        if (SDL_RWseek(file, body + length, RW_SEEK_SET) < 0) {
            return;
        }
    }
}

// Walks the pages of an Ogg file's first logical stream until `packets` packets have ended, or
// until `walkLimit` bytes of them lie behind, counting the packets' bytes: the decoders read a
// stream's header packets whole (Vorbis has three, the second its comments; Opus two, the second
// its tags). A page is 27 bytes, then its table of segment lengths; a segment shorter than 255
// ends a packet.
void WalkOggHeaders(SDL_RWops* file, int packets, long long walkLimit, SoundHeader& header) {
    std::optional<uint32_t> stream;
    std::array<unsigned char, 27> page{};
    std::array<unsigned char, 255> segments{};
    while (packets > 0 && header.metadataBytes <= walkLimit &&
           Read(file, page.data(), page.size()) && Named(page.data(), "OggS") &&
           Read(file, segments.data(), page[26])) {
        const uint32_t serial = LittleEndian(page.data() + 14);
        stream = stream.value_or(serial);
        long long body = 0;
        for (size_t i = 0; i < page[26]; ++i) {
            body += segments[i];
            if (serial == *stream) {
                header.metadataBytes += segments[i];
                packets -= segments[i] < 255 ? 1 : 0;
            }
        }
        if (SDL_RWseek(file, body, RW_SEEK_CUR) < 0) {
            return;
        }
    }
}

// Walks the ID3v2 tags at the start of an MP3, counting their bytes: a 10-byte header whose last
// four bytes hold the size after it in 7 bits each, then the tag, then a 10-byte footer when the
// header's flags say so.
void WalkId3Tags(SDL_RWops* file, long long walkLimit, SoundHeader& header) {
    std::array<unsigned char, 10> tag{};
    while (header.metadataBytes <= walkLimit && Read(file, tag.data(), tag.size()) &&
           Named(tag.data(), "ID3")) {
        long long size = 0;
        for (size_t i = 6; i < 10; ++i) {
            size = size << 7 | (tag[i] & 0x7F);
        }
        const bool footer = (tag[5] & 0x10) != 0;
        size += footer ? 10 : 0;
        header.metadataBytes += static_cast<long long>(tag.size()) + size;
        if (SDL_RWseek(file, size, RW_SEEK_CUR) < 0) {
            return;
        }
    }
}

std::optional<SoundHeader> ReadHeader(SDL_RWops* file, long long walkLimit) {
    std::array<unsigned char, 36> start{}; // a format's name, and an Ogg stream's first packet
    const size_t read = SDL_RWread(file, start.data(), 1, start.size());
    auto has = [&](size_t at, std::string_view name) {
        return read >= at + name.size() && Named(start.data() + at, name);
    };
    SoundHeader header;
    if (has(0, "RIFF") && has(8, "WAVE")) {
        header.format = SoundFormat::Wave;
        SDL_RWseek(file, 12, RW_SEEK_SET);
        WalkChunks(file, WaveChunks, walkLimit, header);
    } else if (has(0, "FORM") && (has(8, "AIFF") || has(8, "AIFC"))) {
        header.format = SoundFormat::Aiff;
        SDL_RWseek(file, 12, RW_SEEK_SET);
        WalkChunks(file, AiffChunks, walkLimit, header);
    } else if (has(0, "OggS")) {
        const bool opus = has(28, "OpusHead");
        header.format = opus ? SoundFormat::OggOpus : SoundFormat::OggVorbis;
        SDL_RWseek(file, 0, RW_SEEK_SET);
        WalkOggHeaders(file, opus ? 2 : 3, walkLimit, header);
    } else if (has(0, "fLaC")) {
        header.format = SoundFormat::Flac;
        SDL_RWseek(file, 4, RW_SEEK_SET);
        WalkFlacMetadata(file, walkLimit, header);
    } else if (has(0, "ID3") || (read >= 2 && start[0] == 0xFF && (start[1] & 0xE6) == 0xE2)) {
        // A tag, or the sync of an MPEG audio frame of layer III.
        header.format = SoundFormat::Mp3;
        SDL_RWseek(file, 0, RW_SEEK_SET);
        WalkId3Tags(file, walkLimit, header);
    } else {
        return std::nullopt;
    }
    return header;
}

} // namespace

std::optional<SoundHeader> ReadSoundHeader(SDL_RWops* file, long long walkLimit) {
    auto header = ReadHeader(file, walkLimit);
    SDL_RWseek(file, 0, RW_SEEK_SET);
    return header;
}
