#include "BrokenSoundFiles.h"

#include "FlacFile.h"
#include "OggVorbisFile.h"
#include "SoundFiles.h"
#include "SystemBrokenSoundFiles.h"
#include "TaggedSoundFiles.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t Rate = 8000;

// The words after the file's name that the rows share.
constexpr const char* NotASound = " is not a wave, AIFF, Ogg, FLAC or MP3 file";
constexpr const char* MoreThanItHolds = ": its header declares more sound than the file holds";
constexpr const char* LongerThanACue = " lasts longer than a minute";
constexpr const char* TooLarge = " is too large to play: over 16 MB";
constexpr const char* Damaged =
    ": the file is damaged, or its sound is of a kind that cannot be played";

// A quiet rising ramp: a broken file needs no sound worth hearing, only the same bytes each run.
std::vector<int16_t> Ramp(size_t frames) {
    std::vector<int16_t> ramp(frames);
    for (size_t i = 0; i < frames; ++i) {
        ramp[i] = static_cast<int16_t>(i % 256 * 64);
    }
    return ramp;
}

// A whole wave of 10 ms, for the rows that cut it short.
std::string GoodWave() {
    return WaveBytes(Ramp(80), Rate);
}

// A short wave whose header declares `channels` channels.
void WriteWaveOfChannels(const fs::path& file, uint16_t channels) {
    std::string bytes = WaveBytes(Ramp(400), Rate);
    bytes[22] = static_cast<char>(channels & 0xFFu);
    bytes[23] = static_cast<char>(channels >> 8);
    WriteFile(file, bytes);
}

// An AIFF header, the format SDL_mixer also reads, of a second of sound at 8000 Hz whose sound
// data is missing: its FORM chunk says it holds only the 46 bytes of the header that follow.
std::string AiffHeaderOnly() {
    std::string bytes = AiffHeader(Rate, Rate);
    bytes.replace(4, 4, std::string("\0\0\0\x2e", 4)); // 46, the highest byte first
    return bytes;
}

// Twenty minutes of 8 kHz 8-bit sound in 10 MB: at the device's rate, 200 MB.
void MakeTwentyMinutesOf8Bit(const fs::path& file) {
    constexpr uint32_t Bytes = 8000 * 60 * 20;
    std::string header = WaveHeader(Bytes, 8000);
    header.replace(28, 4, std::string("\x40\x1f\0\0", 4)); // 8000 bytes a second
    header[32] = 1;                                        // one byte a frame
    header[34] = 8;                                        // eight bits a sample
    WriteFile(file, header);
    fs::resize_file(file, header.size() + Bytes);
}

// A FLAC of 10 ms whose stream info is followed by `block`, its last metadata block.
std::string FlacWithBlock(const std::string& block) {
    std::string bytes = FlacBytes(Ramp(80), Rate);
    bytes[4] = 0x00; // the stream info is no longer last
    return bytes.insert(42, block);
}

// A FLAC whose last metadata block, of padding, runs 1000 bytes past the file's end.
std::string FlacCutInsideItsMetadata() {
    return FlacWithBlock(std::string("\x81\x00\x03\xe8", 4) + "pad").substr(0, 49);
}

// A FLAC that declares its stream info twice, the second block a copy of the first.
std::string FlacOfTwoStreamInfos() {
    return FlacWithBlock(FlacBytes({}, Rate).substr(4, 38));
}

const BrokenSoundFile Table[] = {
    // No sound at all.
    {"zero_bytes", [](const fs::path& file) { WriteFile(file, ""); }, " is empty", false},
    {"text", [](const fs::path& file) { WriteFile(file, "Sound files go here.\n"); }, NotASound,
     false},
    {"folder_named_like_the_file", [](const fs::path& file) { fs::create_directory(file); },
     " is a folder, not a sound file", false},
    // A wave cut short inside its header, or whose header promises samples and holds none.
    {"header_cut_after_riff",
     [](const fs::path& file) { WriteFile(file, GoodWave().substr(0, 4)); }, NotASound, false},
    {"header_cut_after_wave",
     [](const fs::path& file) { WriteFile(file, GoodWave().substr(0, 12)); }, Damaged, true},
    {"header_cut_inside_format",
     [](const fs::path& file) { WriteFile(file, GoodWave().substr(0, 24)); }, Damaged, true},
    {"header_cut_before_data_size",
     [](const fs::path& file) { WriteFile(file, GoodWave().substr(0, 40)); }, Damaged, true},
    {"header_with_no_data", [](const fs::path& file) { WriteFile(file, WaveHeader(160, Rate)); },
     MoreThanItHolds, false},
    // The first bytes of a format SDL_mixer knows, and nothing of it after them. SDL_mixer once
    // left the lookalike open: "RIFF" and "WAVE" are what it looks for.
    {"riff_lookalike", [](const fs::path& file) { WriteFile(file, "RIWAVE"); }, NotASound, false},
    {"ogg_signature_only",
     [](const fs::path& file) {
         WriteFile(file, std::string("OggS\0\x02", 6) + std::string(22, '\0'));
     },
     Damaged, true},
    {"flac_signature_only",
     [](const fs::path& file) { WriteFile(file, "fLaC" + std::string(38, '\0')); }, Damaged, false},
    // Broken metadata, after which SDL_mixer 2.6 would keep what it made of the stream info.
    {"flac_cut_inside_its_metadata",
     [](const fs::path& file) { WriteFile(file, FlacCutInsideItsMetadata()); }, Damaged, false},
    {"flac_of_two_stream_infos",
     [](const fs::path& file) { WriteFile(file, FlacOfTwoStreamInfos()); }, Damaged, false},
    {"aiff_header_only", [](const fs::path& file) { WriteFile(file, AiffHeaderOnly()); },
     MoreThanItHolds, false},
    // A format SDL_mixer reads only whole, never in blocks.
    {"voice_file",
     [](const fs::path& file) {
         WriteFile(file, std::string("Creative Voice File\x1a") + std::string(30, '\0'));
     },
     NotASound, false},
    // Rates outside those real sounds are recorded at, refused by the header alone: at 1 Hz a small
    // file would be over an hour of sound, blocking the window as long.
    {"wave_at_1_hz", [](const fs::path& file) { WriteFile(file, WaveBytes(Ramp(4000), 1)); },
     ": its header declares a sample rate of 1 Hz", false},
    // The audio layer counts channels in a byte: 256 would be none, and none divides by zero.
    {"wave_of_256_channels", [](const fs::path& file) { WriteWaveOfChannels(file, 256); }, Damaged,
     false},
    {"wave_of_no_channels", [](const fs::path& file) { WriteWaveOfChannels(file, 0); }, Damaged,
     false},
    {"wave_just_below_4000_hz",
     [](const fs::path& file) { WriteFile(file, WaveBytes(Ramp(400), 3999)); },
     ": its header declares a sample rate of 3999 Hz", false},
    {"wave_just_above_384000_hz",
     [](const fs::path& file) { WriteFile(file, WaveBytes(Ramp(400), 384001)); },
     ": its header declares a sample rate of 384001 Hz", false},
    {"aiff_at_0_hz", [](const fs::path& file) { WriteFile(file, AiffBytes(Ramp(4000), 0)); },
     ": its header declares a sample rate of 0 Hz", false},
    {"flac_at_1_hz", [](const fs::path& file) { WriteFile(file, FlacBytes(Ramp(4000), 1)); },
     ": its header declares a sample rate of 1 Hz", false},
    {"aiff_at_2_hz", [](const fs::path& file) { WriteFile(file, AiffBytes(Ramp(4000), 2)); },
     ": its header declares a sample rate of 2 Hz", false},
    // Longer than a cue may be, as the file declares: two gigabytes of zeros behind a true header,
    // taking no room on the disk; twenty minutes of 8-bit sound; a second more than a minute, and
    // as much behind the placeholder sizes of a wave written into a pipe;
    // half a second of Ogg Vorbis that says it is sampled once a second, over an hour.
    {"sparse_2_gib_wave",
     [](const fs::path& file) {
         constexpr uint32_t Size = 0x80000000u;
         WriteFile(file, WaveHeader(Size - 44, Rate));
         fs::resize_file(file, Size);
     },
     LongerThanACue, true},
    {"twenty_minutes_of_8_bit_wave", MakeTwentyMinutesOf8Bit, LongerThanACue, true},
    {"wave_of_61_seconds",
     [](const fs::path& file) {
         WriteFile(file, WaveHeader(61 * Rate * 2, Rate));
         fs::resize_file(file, 44 + 61 * Rate * 2);
     },
     LongerThanACue, true},
    {"streamed_wave_of_61_seconds",
     [](const fs::path& file) {
         WriteFile(file, WithPlaceholderSizes(WaveHeader(0, Rate), Placeholder::AllOnes));
         fs::resize_file(file, 44 + 61 * Rate * 2);
     },
     LongerThanACue, true},
    {"ogg_at_1_hz",
     [](const fs::path& file) { WriteFile(file, OggVorbisBytes(Ramp(4000), Rate, 1)); },
     LongerThanACue, true},
    // A tag of two gigabytes before the samples, which the decoder would read whole; sparse, so
    // that it takes no room on the disk.
    {"sparse_wave_with_a_2_gib_tag",
     [](const fs::path& file) { WriteWaveReadingWhole(file, 0x80000000u + 52); }, TooLarge, false},
    // In each format, just more than 16 MB of what its decoder reads whole: tags, comments.
    {"wave_with_a_tag_just_over_16_mb",
     [](const fs::path& file) { WriteWaveReadingWhole(file, MostReadWhole + 2); }, TooLarge, false},
    {"aiff_with_a_tag_just_over_16_mb",
     [](const fs::path& file) { WriteAiffReadingWhole(file, MostReadWhole + 2); }, TooLarge, false},
    {"flac_with_a_tag_just_over_16_mb",
     [](const fs::path& file) { WriteFlacReadingWhole(file, MostReadWhole + 1); }, TooLarge, false},
    {"ogg_with_a_comment_just_over_16_mb",
     [](const fs::path& file) {
         WriteFile(file, OggVorbisBytes(Ramp(4000), Rate, Rate, 1, MostReadWhole));
     },
     TooLarge, false},
    {"mp3_with_a_tag_just_over_16_mb",
     [](const fs::path& file) { WriteMp3ReadingWhole(file, MostReadWhole + 1); }, TooLarge, false},
};

} // namespace

std::span<const BrokenSoundFile> BrokenSoundFiles() {
    static const std::vector<BrokenSoundFile> rows = [] {
        std::vector<BrokenSoundFile> all(std::begin(Table), std::end(Table));
        const std::span<const BrokenSoundFile> system = SystemBrokenSoundFiles();
        all.insert(all.end(), system.begin(), system.end());
        return all;
    }();
    return rows;
}
