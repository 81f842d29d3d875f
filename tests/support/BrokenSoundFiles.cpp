#include "BrokenSoundFiles.h"

#include "OggVorbisFile.h"
#include "SoundFiles.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t Rate = 8000;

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

void MakeFifo(const fs::path& file) {
    if (mkfifo(file.c_str(), 0600) != 0) {
        throw std::system_error(errno, std::generic_category(), "mkfifo " + file.string());
    }
}

const BrokenSoundFile Table[] = {
    // No sound at all.
    {"zero_bytes", [](const fs::path& file) { WriteFile(file, ""); }, " is empty", false},
    {"text", [](const fs::path& file) { WriteFile(file, "Sound files go here.\n"); }, nullptr,
     true},
    {"folder_named_like_the_file", [](const fs::path& file) { fs::create_directory(file); },
     ": Is a directory", false},
    // None of these ever ends: read whole, as a sound file is, the devices filled the memory, and
    // opening the pipe to read waited for a writer that never came.
    {"link_to_dev_zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
     " is a device, not a sound file", false},
    {"link_to_dev_urandom", [](const fs::path& file) { fs::create_symlink("/dev/urandom", file); },
     " is a device, not a sound file", false},
    {"fifo_nobody_writes", MakeFifo, " is a pipe or a socket, not a sound file", false},
    // A wave cut short, or whose header promises more than follows.
    {"header_cut_after_riff",
     [](const fs::path& file) { WriteFile(file, GoodWave().substr(0, 4)); }, nullptr, true},
    {"header_cut_after_wave",
     [](const fs::path& file) { WriteFile(file, GoodWave().substr(0, 12)); }, nullptr, true},
    {"header_cut_inside_format",
     [](const fs::path& file) { WriteFile(file, GoodWave().substr(0, 24)); }, nullptr, true},
    {"header_cut_before_data_size",
     [](const fs::path& file) { WriteFile(file, GoodWave().substr(0, 40)); }, nullptr, true},
    {"header_with_no_data", [](const fs::path& file) { WriteFile(file, WaveHeader(160, Rate)); },
     nullptr, true},
    {"truncated_samples",
     [](const fs::path& file) {
         const std::string wave = GoodWave();
         WriteFile(file, wave.substr(0, wave.size() - 100));
     },
     nullptr, true},
    {"huge_data_size_little_data",
     [](const fs::path& file) {
         WriteFile(file, WaveHeader(0x7FFFFFF0u, Rate) + std::string(16, '\x10'));
     },
     " is too long a sound to play", true},
    // The first bytes of a format SDL_mixer knows, and nothing of it after them. SDL_mixer once
    // left the lookalike open: "RIFF" and "WAVE" are what it looks for.
    {"riff_lookalike", [](const fs::path& file) { WriteFile(file, "RIWAVE"); }, nullptr, true},
    {"ogg_signature_only",
     [](const fs::path& file) {
         WriteFile(file, std::string("OggS\0\x02", 6) + std::string(22, '\0'));
     },
     nullptr, true},
    {"flac_signature_only",
     [](const fs::path& file) { WriteFile(file, "fLaC" + std::string(38, '\0')); }, nullptr, true},
    {"aiff_header_only", [](const fs::path& file) { WriteFile(file, AiffHeaderOnly()); }, nullptr,
     true},
    // SDL_mixer recognises the voice file but gives no reason when it finds no sound in it.
    {"undecodable_voice_file",
     [](const fs::path& file) {
         WriteFile(file, std::string("Creative Voice File\x1a") + std::string(30, '\0'));
     },
     ": Unknown error code", true},
    // Rates outside those real sounds are recorded at, refused by the header alone: at 1 Hz a small
    // file would be over an hour of sound, blocking the window as long.
    {"wave_at_1_hz", [](const fs::path& file) { WriteFile(file, WaveBytes(Ramp(4000), 1)); },
     ": its header declares a sample rate of 1 Hz", false},
    {"wave_just_below_4000_hz",
     [](const fs::path& file) { WriteFile(file, WaveBytes(Ramp(400), 3999)); },
     ": its header declares a sample rate of 3999 Hz", false},
    {"wave_just_above_384000_hz",
     [](const fs::path& file) { WriteFile(file, WaveBytes(Ramp(400), 384001)); },
     ": its header declares a sample rate of 384001 Hz", false},
    {"aiff_at_0_hz", [](const fs::path& file) { WriteFile(file, AiffBytes(Ramp(4000), 0)); },
     ": its header declares a sample rate of 0 Hz", false},
    {"aiff_at_2_hz", [](const fs::path& file) { WriteFile(file, AiffBytes(Ramp(4000), 2)); },
     ": its header declares a sample rate of 2 Hz", false},
    // Too much to hold: two gigabytes of zeros behind a true header, taking no room on the disk;
    // twenty minutes of 8-bit sound; half a second of Ogg Vorbis that says it is sampled once a
    // second, over an hour.
    {"sparse_2_gib_wave",
     [](const fs::path& file) {
         constexpr uint32_t Size = 0x80000000u;
         WriteFile(file, WaveHeader(Size - 44, Rate));
         fs::resize_file(file, Size);
     },
     " is too large to play: over 32 MB", false},
    {"twenty_minutes_of_8_bit_wave", MakeTwentyMinutesOf8Bit, " is too long a sound to play", true},
    {"ogg_at_1_hz",
     [](const fs::path& file) { WriteFile(file, OggVorbisBytes(Ramp(4000), Rate, 1)); },
     " is too long a sound to play", true},
};

} // namespace

std::span<const BrokenSoundFile> BrokenSoundFiles() {
    return Table;
}
