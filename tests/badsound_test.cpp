// Broken sound files, made here byte by byte, played by the real window with Sound ticked: each
// cue gives the error box with a text that names the file and what is wrong, and the game goes
// on, scoring as if the sounds were fine.
#include "BoxCloser.h"
#include "NamedRow.h"
#include "OggVorbisFile.h"
#include "SoundFiles.h"
#include "Unit1.h"
#include "WindowDriver.h"

#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t Rate = 8000;

// A wave of 10 ms of a quiet ramp.
std::string GoodWave() {
    std::vector<int16_t> ramp(80);
    for (size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = static_cast<int16_t>(i * 64);
    }
    return WaveBytes(ramp, Rate);
}

// An AIFF header, the format SDL_mixer also reads, of a second of sound at 8000 Hz whose sound
// data is missing: its FORM chunk says it holds only the 46 bytes of the header that follow.
std::string AiffHeaderOnly() {
    std::string bytes = AiffHeader(Rate, Rate);
    bytes.replace(4, 4, std::string("\0\0\0\x2e", 4)); // 46, the highest byte first
    return bytes;
}

struct BadSound : NamedRow {
    std::function<void(const fs::path& file)> make;
};

std::function<void(const fs::path&)> Bytes(std::string bytes) {
    return [bytes = std::move(bytes)](const fs::path& file) { WriteFile(file, bytes); };
}

const BadSound BadSounds[] = {
    {"zero_bytes", Bytes("")},
    {"text", Bytes("Sound files go here.\n")},
    {"header_cut_after_riff", Bytes(GoodWave().substr(0, 4))},
    {"header_cut_after_wave", Bytes(GoodWave().substr(0, 12))},
    {"header_cut_inside_format", Bytes(GoodWave().substr(0, 24))},
    {"header_cut_before_data_size", Bytes(GoodWave().substr(0, 40))},
    {"header_with_no_data", Bytes(WaveHeader(160, Rate))},
    {"huge_data_size_little_data", Bytes(WaveHeader(0x7FFFFFF0u, Rate) + std::string(16, '\x10'))},
    // Half an hour of sound in a 4 KB file: the window would not answer for as long.
    {"rate_of_1_hz", Bytes(WaveHeader(4000, 1) + std::string(4000, '\x10'))},
    {"ogg_signature_only", Bytes(std::string("OggS\0\x02", 6) + std::string(22, '\0'))},
    {"flac_signature_only", Bytes("fLaC" + std::string(38, '\0'))},
    {"aiff_header_only", Bytes(AiffHeaderOnly())},
    {"folder_named_like_the_file", [](const fs::path& file) { fs::create_directory(file); }},
    // Read whole, as a sound file is, it filled the memory at 350 MB a second.
    {"link_to_dev_zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
    {"link_to_a_device", [](const fs::path& file) { fs::create_symlink("/dev/urandom", file); }},
    // Opening it waited for a writer that never came, and the window with it.
    {"fifo_nobody_writes", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
    // A true header on two gigabytes of samples, taking no room on the disk.
    {"sparse_2_gib_wave",
     [](const fs::path& file) {
         constexpr uint32_t Size = 0x80000000u;
         WriteFile(file, WaveHeader(Size - 44, Rate));
         fs::resize_file(file, Size);
     }},
    // A tenth of a second of Ogg Vorbis whose header says it is sampled once a second.
    {"ogg_at_1_hz", Bytes(OggVorbisBytes(std::vector<int16_t>(800, 1000), Rate, 1))},
};

class BadSoundGame : public testing::TestWithParam<BadSound> {
protected:
    BadSoundGame() : form_({Folder()}) {}

    void SetUp() override {
        PlayIntoFile(Folder() / "heard.raw");
        for (const char* cue : {"right.wav", "wrong.wav", "cheat.wav"}) {
            GetParam().make(Folder() / cue);
        }
        ASSERT_TRUE(ShowActive(form_));
        form_.CheckBox1->setChecked(true);
    }

    fs::path Folder() const { return folder_.path().toStdString(); }

    QTemporaryDir folder_; // made before the window that looks in it
    TForm1 form_;
    BoxCloser closer_;
};

// What the whole game may take with any sound file, SDL and its libraries loaded.
constexpr size_t MostMemory = 150u << 20;

TEST_P(BadSoundGame, EachCueShowsTheErrorBoxAndTheGameGoesOn) {
    const size_t filesBefore = OpenFiles();

    PlayAGame(form_, closer_, {});
    EXPECT_EQ(OpenFiles(), filesBefore);
#ifndef __SANITIZE_ADDRESS__ // which keeps freed memory aside to catch its use
    EXPECT_LT(PeakResidentBytes(), MostMemory);
#endif
}

INSTANTIATE_TEST_SUITE_P(Sound, BadSoundGame, testing::ValuesIn(BadSounds), RowName);

} // namespace
