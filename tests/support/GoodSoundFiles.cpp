#include "GoodSoundFiles.h"

#include "FlacFile.h"
#include "Mp3File.h"
#include "OggVorbisFile.h"
#include "SoundFiles.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A PCM layout: integers of 8 (unsigned), 16, 24 or 32 bits, or 32-bit floats.
struct Shape {
    uint32_t rate;
    uint16_t channels;
    uint16_t bits;
    bool isFloat;
};

void Put(std::string& bytes, uint64_t value, int size, bool bigEndian = false) {
    for (int i = 0; i < size; ++i) {
        const int shift = 8 * (bigEndian ? size - 1 - i : i);
        bytes.push_back(static_cast<char>((value >> shift) & 0xFFu));
    }
}

// One frame at half of full scale on every channel.
std::string LoudFrame(const Shape& shape, bool bigEndian) {
    uint64_t sample = 0;
    if (shape.isFloat) {
        sample = std::bit_cast<uint32_t>(0.5F);
    } else if (shape.bits == 8) {
        sample = 0xC0; // unsigned, silence at 0x80
    } else {
        sample = uint64_t{1} << (shape.bits - 2);
    }
    std::string frame;
    for (int channel = 0; channel < shape.channels; ++channel) {
        Put(frame, sample, shape.bits / 8, bigEndian);
    }
    return frame;
}

std::string SilentFrame(const Shape& shape) {
    return std::string(static_cast<size_t>(shape.channels * shape.bits / 8),
                       shape.bits == 8 ? '\x80' : '\0');
}

// The whole sound's bytes after `header`: loud edges around silence, which is left sparse where
// it is zeros.
void WriteSound(const fs::path& file, const std::string& header, const Shape& shape,
                bool bigEndian) {
    const auto frames = static_cast<uint64_t>(GoodSoundSeconds * shape.rate);
    const auto edge = static_cast<uint64_t>(GoodSoundEdgeSeconds * shape.rate);
    const std::string loud = LoudFrame(shape, bigEndian);
    std::string edgeBytes;
    for (uint64_t i = 0; i < edge; ++i) {
        edgeBytes += loud;
    }
    const uint64_t silentFrames = frames - 2 * edge;
    WriteFile(file, header + edgeBytes);
    if (shape.bits == 8) {
        std::ofstream out(file, std::ios::binary | std::ios::app);
        const std::string silent = SilentFrame(shape);
        for (uint64_t i = 0; i < silentFrames; ++i) {
            out << silent;
        }
    } else {
        fs::resize_file(file, fs::file_size(file) + silentFrames * loud.size());
    }
    std::ofstream(file, std::ios::binary | std::ios::app) << edgeBytes;
}

std::string WaveHeaderOf(const Shape& shape) {
    const auto frameBytes = static_cast<uint32_t>(shape.channels * shape.bits / 8);
    const auto dataBytes = static_cast<uint32_t>(GoodSoundSeconds * shape.rate) * frameBytes;
    // Past two channels or 16 bits a wave names its layout in the extensible format.
    const bool extensible = shape.channels > 2 || shape.bits > 16;
    const uint16_t tag = shape.isFloat ? 3 : 1;
    std::string header = "RIFF";
    Put(header, (extensible ? 60 : 36) + dataBytes, 4);
    header += "WAVEfmt ";
    Put(header, extensible ? 40 : 16, 4);
    Put(header, extensible ? 0xFFFE : tag, 2);
    Put(header, shape.channels, 2);
    Put(header, shape.rate, 4);
    Put(header, shape.rate * frameBytes, 4);
    Put(header, frameBytes, 2);
    Put(header, shape.bits, 2);
    if (extensible) {
        Put(header, 22, 2);         // what follows
        Put(header, shape.bits, 2); // valid bits
        Put(header, 0, 4);          // no speaker positions
        Put(header, tag, 4);        // the format's GUID: its tag, then
        header += std::string("\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 12); // the rest
    }
    header += "data";
    Put(header, dataBytes, 4);
    return header;
}

template <Shape shape> void MakeWave(const fs::path& file) {
    WriteSound(file, WaveHeaderOf(shape), shape, false);
}

// A minute of wave written into a pipe: its header's sizes are placeholders, far past its end.
template <Placeholder placeholder> void MakeStreamedWave(const fs::path& file) {
    constexpr Shape CdShape{44100, 2, 16, false};
    WriteSound(file, WithPlaceholderSizes(WaveHeaderOf(CdShape), placeholder), CdShape, false);
}

void MakeAiff(const fs::path& file) {
    constexpr Shape Shape16{44100, 1, 16, false};
    WriteSound(file, AiffHeader(static_cast<uint32_t>(GoodSoundSeconds * Shape16.rate), 44100),
               Shape16, true);
}

void MakeOggVorbis(const fs::path& file) {
    constexpr uint32_t Rate = 8000;
    std::vector<int16_t> sound(static_cast<size_t>(GoodSoundSeconds * Rate));
    for (size_t i = 0; i < sound.size(); ++i) {
        sound[i] = static_cast<int16_t>(
            8000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / Rate));
    }
    WriteFile(file, OggVorbisBytes(sound, Rate, Rate));
}

// A minute of FLAC stored unencoded, loud edges around silence: at 192 kHz, 24 bits and two
// channels 69 MB, at 48 kHz, 24 bits and six channels 52 MB, all of it sound that is streamed.
template <FlacShape shape> void MakeLargeFlac(const fs::path& file) {
    const auto frames = static_cast<uint64_t>(GoodSoundSeconds * shape.rate);
    const auto edge = static_cast<uint64_t>(GoodSoundEdgeSeconds * shape.rate);
    const int32_t loud = 1 << (shape.bits - 2);
    WriteFlac(file, shape, frames,
              [&](uint64_t frame) { return frame < edge || frame >= frames - edge ? loud : 0; });
}

// A 440 Hz tone throughout.
void MakeOggVorbisStereo48Khz(const fs::path& file) {
    constexpr uint32_t Rate = 48000;
    std::vector<int16_t> sound(static_cast<size_t>(GoodSoundSeconds * Rate));
    for (size_t i = 0; i < sound.size(); ++i) {
        sound[i] = static_cast<int16_t>(
            8000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / Rate));
    }
    WriteFile(file, OggVorbisBytes(sound, Rate, Rate, 2));
}

void MakeMp3(const fs::path& file) {
    constexpr auto Frames = static_cast<uint64_t>(GoodSoundSeconds * Mp3Rate / Mp3FrameSamples);
    const auto edge =
        static_cast<uint64_t>(std::ceil(GoodSoundEdgeSeconds * Mp3Rate / Mp3FrameSamples));
    AppendMp3Frames(file, Frames,
                    [&](uint64_t frame) { return frame < edge || frame >= Frames - edge; });
}

// A minute of MP3 after a tag of a megabyte, such as a cover picture: its decoder would count
// the tag as 26 s more of sound.
void MakeMp3AfterATag(const fs::path& file) {
    constexpr uint32_t TagBytes = 1u << 20;
    std::string tag("ID3\x04\x00\x00", 6); // version 2.4, no flags
    for (int shift = 21; shift >= 0; shift -= 7) {
        tag.push_back(static_cast<char>((TagBytes >> shift) & 0x7Fu)); // 7 bits a byte
    }
    WriteFile(file, tag);
    fs::resize_file(file, tag.size() + TagBytes); // padding: zeros
    MakeMp3(file);
}

void MakeFlac(const fs::path& file) {
    constexpr uint32_t Rate = 8000;
    constexpr auto Edge = static_cast<size_t>(GoodSoundEdgeSeconds * Rate);
    std::vector<int16_t> sound(static_cast<size_t>(GoodSoundSeconds * Rate));
    std::fill_n(sound.begin(), Edge, 1 << 14);
    std::fill_n(sound.end() - Edge, Edge, 1 << 14);
    WriteFile(file, FlacBytes(sound, Rate));
}

const GoodSoundFile Table[] = {
    {"wave_8_bit_mono_8_khz", MakeWave<Shape{8000, 1, 8, false}>},
    {"wave_16_bit_stereo_96_khz", MakeWave<Shape{96000, 2, 16, false}>},
    {"wave_16_bit_stereo_88_2_khz", MakeWave<Shape{88200, 2, 16, false}>},
    {"wave_16_bit_6_channels_8_khz", MakeWave<Shape{8000, 6, 16, false}>},
    {"wave_24_bit_stereo_192_khz", MakeWave<Shape{192000, 2, 24, false}>},
    {"wave_32_bit_8_channels_48_khz", MakeWave<Shape{48000, 8, 32, false}>},
    {"wave_float_stereo_48_khz", MakeWave<Shape{48000, 2, 32, true}>},
    {"wave_float_8_channels_192_khz", MakeWave<Shape{192000, 8, 32, true}>},
    {"wave_streamed_with_sizes_of_all_ones", MakeStreamedWave<Placeholder::AllOnes>},
    {"wave_streamed_by_sox_into_a_pipe", MakeStreamedWave<Placeholder::SoxIntoAPipe>},
    {"aiff_16_bit_mono_44_1_khz", MakeAiff},
    {"ogg_vorbis_mono_8_khz", MakeOggVorbis},
    {"flac_16_bit_mono_8_khz", MakeFlac},
    {"flac_16_bit_stereo_48_khz", MakeLargeFlac<FlacShape{48000, 2, 16}>},
    {"flac_24_bit_stereo_192_khz", MakeLargeFlac<FlacShape{192000, 2, 24}>},
    {"flac_24_bit_6_channels_48_khz", MakeLargeFlac<FlacShape{48000, 6, 24}>},
    // Up to 80 ms short at the end, and an MP3 also its last granule's 12 ms of overlap.
    {"ogg_vorbis_stereo_48_khz", MakeOggVorbisStereo48Khz, 0.09},
    {"mp3_stereo_48_khz", MakeMp3, 0.1},
    {"mp3_stereo_48_khz_after_a_tag_of_a_megabyte", MakeMp3AfterATag, 0.1},
};

} // namespace

std::span<const GoodSoundFile> GoodSoundFiles() {
    return Table;
}
