#include "BrokenSoundFiles.h"
#include "EMCIDeviceError.h"
#include "Environment.h"
#include "GoodSoundFiles.h"
#include "NamedRow.h"
#include "PlayCue.h"
#include "ProcessStats.h"
#include "SoundCue.h"
#include "SoundFiles.h"
#include "SoundFixture.h"
#include "SoundFolders.h"
#include "SystemReasons.h"
#include "TMediaPlayer.h"
#include "TaggedSoundFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(SoundCue, NamesItsWaveFile) {
    EXPECT_STREQ(CueFileName(SoundCue::Right), "right.wav");
    EXPECT_STREQ(CueFileName(SoundCue::Wrong), "wrong.wav");
    EXPECT_STREQ(CueFileName(SoundCue::Cheat), "cheat.wav");
}

TEST_F(Sound, RightCueBlocksForTheSoundAndPlaysItsSamples) {
    RealTime();
    const Samples sound = TestSound(0.3, 1);
    WriteWave(Sounds() / "right.wav", sound);

    const auto start = Clock::now();
    PlayCue(player_, SoundCue::Right);
    const std::chrono::duration<double> blocked = Clock::now() - start;

    EXPECT_GE(blocked.count(), 0.8 * Seconds(sound));
    EXPECT_EQ(Occurrences(Captured(), sound), 1);
    EXPECT_FALSE(player_.IsOpen());
    EXPECT_TRUE(AudioIsDown());
}

TEST_F(Sound, CheatCueIsHeardOnceWhenTheSecondPlayFindsItPlaying) {
    RealTime();
    const Samples sound = TestSound(0.25, 2);
    WriteWave(Sounds() / "cheat.wav", sound);
    PlayCue(player_, SoundCue::Cheat);
    EXPECT_EQ(Occurrences(Captured(), sound), 1);
    EXPECT_TRUE(AudioIsDown());
}

struct EndedCase : NamedRow {
    bool autoRewind;
    int timesHeard;
};

class PlayAfterTheEnd : public Sound, public testing::WithParamInterface<EndedCase> {};

// The cheat's steps, with a sound that has ended before the second play.
TEST_P(PlayAfterTheEnd, StartsAgainOnlyWithAutoRewind) {
    const Samples sound = TestSound(0.05, 3);
    WriteWave(Sounds() / "cheat.wav", sound);
    player_.FileName = "cheat.wav";
    player_.AutoRewind = GetParam().autoRewind;
    player_.Open();
    player_.Play();
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (player_.IsPlaying() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(player_.IsPlaying());
    player_.Wait = true;
    player_.Play();
    EXPECT_FALSE(player_.Wait) << "a wait applies to one play only";
    EXPECT_FALSE(player_.IsPlaying());
    player_.Close();
    EXPECT_EQ(Occurrences(Captured(), sound), GetParam().timesHeard);
}

INSTANTIATE_TEST_SUITE_P(Sound, PlayAfterTheEnd,
                         testing::Values(EndedCase{"rewound_and_heard_again", true, 2},
                                         EndedCase{"left_at_the_end", false, 1}),
                         RowName);

class OpenFailure : public Sound, public testing::WithParamInterface<BrokenSoundFile> {};

TEST_P(OpenFailure, RaisesLeavesNothingOpenAndTheNextCuePlays) {
    const BrokenSoundFile& row = GetParam();
    row.make(Sounds() / "right.wav");
    const size_t filesBefore = OpenFiles();
    try {
        PlayCue(player_, SoundCue::Right);
        ADD_FAILURE() << "no error raised";
    } catch (const EMCIDeviceError& error) {
        const std::string text = error.what();
        // Named where it lies, followed by the row's words where it has them; where not, the
        // audio layer worded the reason, and it must have given one.
        const std::string named = (Sounds() / "right.wav").string();
        EXPECT_NE(text.find(named + (row.afterName != nullptr ? row.afterName : "")),
                  std::string::npos)
            << text;
        if (row.afterName == nullptr) {
            EXPECT_EQ(text.find("Unknown error code"), std::string::npos) << text;
        }
    }
    EXPECT_FALSE(player_.IsOpen());
    EXPECT_TRUE(AudioIsDown());
    EXPECT_EQ(OpenFiles(), filesBefore);
    EXPECT_EQ(fs::exists(Capture()), row.opensDevice);

    NextCapture(); // back on the disk driver, which a row may have taken away
    const Samples sound = TestSound(0.05, 4);
    WriteWave(Sounds() / "wrong.wav", sound);
    PlayCue(player_, SoundCue::Wrong);
    EXPECT_EQ(Occurrences(Captured(), sound), 1);
    EXPECT_TRUE(AudioIsDown());
}

INSTANTIATE_TEST_SUITE_P(SoundFile, OpenFailure, testing::ValuesIn(BrokenSoundFiles()), RowName);

// What the player meets that is no broken file: no file at all, which the system words.
const std::string AfterMissingFile = ": " + MissingFileReason();
const BrokenSoundFile NoFile[] = {
    {"missing_file", [](const fs::path&) {}, AfterMissingFile.c_str(), false},
};

INSTANTIATE_TEST_SUITE_P(Sound, OpenFailure, testing::ValuesIn(NoFile), RowName);

// No audio driver to play a good file: the error blames the device and names no sound, which is
// not at fault; the next cue, with a driver, plays.
TEST_F(Sound, NoUsableAudioDriverIsTheDevicesFaultNotTheFiles) {
    WriteWave(Sounds() / "right.wav", TestSound(0.05, 5));
    SetEnvironment("SDL_AUDIODRIVER", "no-such-driver");
    try {
        PlayCue(player_, SoundCue::Right);
        ADD_FAILURE() << "no error raised";
    } catch (const EMCIDeviceError& error) {
        const std::string text = error.what();
        EXPECT_EQ(text.rfind("No sound device can be found: ", 0), 0u) << text;
        EXPECT_EQ(text.find("right.wav"), std::string::npos) << text;
    }
    EXPECT_FALSE(player_.IsOpen());
    EXPECT_TRUE(AudioIsDown());

    NextCapture();
    const Samples sound = TestSound(0.05, 4);
    WriteWave(Sounds() / "wrong.wav", sound);
    PlayCue(player_, SoundCue::Wrong);
    EXPECT_EQ(Occurrences(Captured(), sound), 1);
}

class GoodFile : public Sound, public testing::WithParamInterface<GoodSoundFile> {};

// Whether this process's peak memory tells what the player holds: AddressSanitizer keeps freed
// memory aside to catch its use.
#ifdef __SANITIZE_ADDRESS__
constexpr bool PeakMemoryTells = false;
#else
constexpr bool PeakMemoryTells = true;
#endif

// What playing one cue may add to the peak of this process: SDL's and the mixer's buffers and a
// decoder's state. A file of tens of megabytes read whole would show.
constexpr size_t MostAddedByACue = 8u << 20;

// Played through the disk driver as fast as it goes, a minute of sound takes a second or two; the
// time between its loud ends shows the whole file was read, at its own rate. The large files are
// written in blocks, so that the process's peak before the cue is not theirs.
TEST_P(GoodFile, PlaysWholeToItsEnd) {
    GetParam().make(Sounds() / "right.wav");
    const size_t peakBefore = PeakResidentBytes();
    PlayCue(player_, SoundCue::Right);
    EXPECT_TRUE(AudioIsDown());
    if (PeakMemoryTells) {
        EXPECT_LT(PeakResidentBytes() - peakBefore, MostAddedByACue);
    }

    const Samples capture = Captured();
    const size_t frames = capture.size() / OutputChannels;
    auto loud = [&](size_t frame) { return std::abs(capture[frame * OutputChannels]) > 1000; };
    size_t first = 0;
    while (first < frames && !loud(first)) {
        ++first;
    }
    size_t last = frames;
    while (last > first && !loud(last - 1)) {
        --last;
    }
    // From the start's edge to the end's, as the device's silence comes before the sound.
    EXPECT_NEAR(static_cast<double>(last - first) / Rate, GoodSoundSeconds,
                GetParam().playedWithin);
}

INSTANTIATE_TEST_SUITE_P(SoundFile, GoodFile, testing::ValuesIn(GoodSoundFiles()), RowName);

struct ReadWholeCase : NamedRow {
    void (*make)(const fs::path& file, uint32_t readWhole);
};

class AtTheBound : public Sound, public testing::WithParamInterface<ReadWholeCase> {};

// Exactly as much as may be read whole, tags and headers counted to the byte: the sound plays.
// One byte more is refused (BrokenSoundFiles).
TEST_P(AtTheBound, Plays) {
    GetParam().make(Sounds() / "right.wav", MostReadWhole);
    PlayCue(player_, SoundCue::Right);
    EXPECT_TRUE(AudioIsDown());
    const Samples heard = Captured();
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(),
                            [](int16_t sample) { return std::abs(sample) > 1000; }));
}

INSTANTIATE_TEST_SUITE_P(SoundFile, AtTheBound,
                         testing::Values(ReadWholeCase{"wave", WriteWaveReadingWhole},
                                         ReadWholeCase{"aiff", WriteAiffReadingWhole},
                                         ReadWholeCase{"flac", WriteFlacReadingWhole},
                                         ReadWholeCase{"mp3", WriteMp3ReadingWhole}),
                         RowName);

struct ShortWaveCase : NamedRow {
    // A wave's bytes for the sound, whose header declares more sound than they hold.
    std::function<std::string(const Samples& sound)> bytes;
    double heldSeconds; // what the file holds of the sound
};

class WaveHoldingLessThanDeclared : public Sound,
                                    public testing::WithParamInterface<ShortWaveCase> {};

// Its sound is played exactly as far as the file holds it, once.
TEST_P(WaveHoldingLessThanDeclared, PlaysWhatTheFileHolds) {
    const Samples sound = TestSound(0.3, 18);
    WriteFile(Sounds() / "right.wav", GetParam().bytes(sound));
    PlayCue(player_, SoundCue::Right);
    EXPECT_TRUE(AudioIsDown());

    const auto held = static_cast<ptrdiff_t>(GetParam().heldSeconds * Rate);
    const Samples heard = Captured();
    EXPECT_EQ(Occurrences(heard, Samples(sound.begin(), sound.begin() + held)), 1);
    if (held < static_cast<ptrdiff_t>(sound.size())) {
        EXPECT_EQ(Occurrences(heard, Samples(sound.begin(), sound.begin() + held + 1)), 0)
            << "played past what the file holds";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SoundFile, WaveHoldingLessThanDeclared,
    testing::Values(ShortWaveCase{"streamed_with_sizes_of_all_ones",
                                  [](const Samples& sound) {
                                      return WithPlaceholderSizes(WaveHeader(0, Rate),
                                                                  Placeholder::AllOnes) +
                                             WaveBytes(sound, Rate).substr(44);
                                  },
                                  0.3},
                    ShortWaveCase{"streamed_by_sox_into_a_pipe",
                                  [](const Samples& sound) {
                                      return WithPlaceholderSizes(WaveHeader(0, Rate),
                                                                  Placeholder::SoxIntoAPipe) +
                                             WaveBytes(sound, Rate).substr(44);
                                  },
                                  0.3},
                    ShortWaveCase{"cut_short",
                                  [](const Samples& sound) {
                                      return WaveBytes(sound, Rate).substr(0, 44 + 2 * Rate / 10);
                                  },
                                  0.1},
                    ShortWaveCase{"declaring_2_gib_and_holding_a_millisecond",
                                  [](const Samples& sound) {
                                      return WaveHeader(0x7FFFFFF0u, Rate) +
                                             WaveBytes(sound, Rate).substr(44, 2 * Rate / 1000);
                                  },
                                  0.001}),
    RowName);

struct RateCase : NamedRow {
    std::function<std::string(const Samples&)> bytes;
};

class RealRate : public Sound, public testing::WithParamInterface<RateCase> {};

TEST_P(RealRate, Plays) {
    WriteFile(Sounds() / "right.wav", GetParam().bytes(TestSound(0.05, 17)));
    PlayCue(player_, SoundCue::Right);
    EXPECT_GT(Captured().size(), 0u);
    EXPECT_TRUE(AudioIsDown());
}

INSTANTIATE_TEST_SUITE_P(
    Sound, RealRate,
    testing::Values(
        RateCase{"wave_at_4000_hz", [](const Samples& sound) { return WaveBytes(sound, 4000); }},
        RateCase{"wave_at_384000_hz",
                 [](const Samples& sound) { return WaveBytes(sound, 384000); }},
        RateCase{"aiff_at_8000_hz", [](const Samples& sound) { return AiffBytes(sound, 8000); }},
        RateCase{"aiff_at_44100_hz", [](const Samples& sound) { return AiffBytes(sound, 44100); }}),
    RowName);

TEST_F(Sound, TwoCuesInARowEachOpenAndCloseTheDevice) {
    const Samples right = TestSound(0.05, 6);
    const Samples wrong = TestSound(0.05, 7);
    WriteWave(Sounds() / "right.wav", right);
    WriteWave(Sounds() / "wrong.wav", wrong);

    PlayCue(player_, SoundCue::Right);
    EXPECT_FALSE(player_.IsOpen());
    EXPECT_TRUE(AudioIsDown()) << "SDL audio initialised between cues";
    const fs::path first = Capture();

    NextCapture();
    PlayCue(player_, SoundCue::Wrong);
    EXPECT_TRUE(AudioIsDown());

    EXPECT_EQ(Occurrences(ReadCapture(first), right), 1);
    EXPECT_EQ(Occurrences(Captured(), wrong), 1);
}

TEST_F(Sound, OpeningAgainClosesTheOpenDeviceFirst) {
    WriteWave(Sounds() / "right.wav", TestSound(0.05, 8));
    player_.FileName = "right.wav";
    player_.Open();
    player_.Open();
    EXPECT_TRUE(player_.IsOpen());
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1) << "one device, opened once";
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the sound module runs this test's own SDL";
    player_.Close();
    EXPECT_FALSE(player_.IsOpen());
    EXPECT_TRUE(AudioIsDown());
}

TEST_F(Sound, AWaitingPlayGivesUpOnAPausedDevice) {
    RealTime();
    const Samples sound = TestSound(0.1, 9);
    WriteWave(Sounds() / "right.wav", sound);
    player_.FileName = "right.wav";
    player_.Open();
    player_.Play();
    // SDL_mixer marks a pause with SDL's clock, which reads 0 in SDL's first millisecond.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Mix_PauseMusic();
    ASSERT_EQ(Mix_PausedMusic(), 1);
    player_.Wait = true;

    const auto start = Clock::now();
    player_.Play();
    const std::chrono::duration<double> waited = Clock::now() - start;

    EXPECT_TRUE(player_.IsPlaying()) << "still paused, so the wait ended by giving up";
    EXPECT_GE(waited.count(), Seconds(sound));
    EXPECT_LT(waited.count(), 10.0);
    player_.Close();
    EXPECT_TRUE(AudioIsDown());
}

TEST_F(Sound, WorkingDirectoryWinsOverTheProgramsSoundsFolder) {
    TMediaPlayer player;
    ASSERT_EQ(player.SearchFolders(), (std::vector<fs::path>{fs::path(), ProgramSoundsFolder()}));
    ASSERT_TRUE(fs::exists(ProgramSoundsFolder() / "right.wav"));
    const Samples sound = TestSound(0.05, 10);
    WriteWave(Folder("cwd") / "right.wav", sound);

    const WorkingDirectory inside(Folder("cwd"));
    PlayCue(player, SoundCue::Right);
    EXPECT_EQ(Occurrences(Captured(), sound), 1);
}

TEST_F(Sound, ProgramsSoundsFolderServesWhenTheWorkingDirectoryLacksTheFile) {
    TMediaPlayer player;
    const Samples shipped = LoadMonoWave(ProgramSoundsFolder() / "wrong.wav");
    const WorkingDirectory inside(Folder("empty"));
    PlayCue(player, SoundCue::Wrong);
    EXPECT_EQ(Occurrences(Captured(), shipped), 1);
}

TEST_F(Sound, OpenFailsWhenNoFolderHoldsTheFile) {
    TMediaPlayer player({fs::path(), Folder("other")});
    const WorkingDirectory inside(Folder("empty"));
    try {
        PlayCue(player, SoundCue::Right);
        ADD_FAILURE() << "no error raised";
    } catch (const EMCIDeviceError& error) {
        EXPECT_EQ(std::string(error.what()), "Couldn't open right.wav: " + MissingFileReason());
        EXPECT_EQ(error.Wording(), "Couldn't open %1: %2");
        EXPECT_EQ(error.Message([](const std::string&) { return "%1 | %2"; }),
                  "right.wav | " + MissingFileReason());
    }
    EXPECT_FALSE(fs::exists(Capture()));
    EXPECT_TRUE(AudioIsDown());
}

// Puts each of the program's own words into a made-up language by a table; a text it does not
// know comes back marked, so that a text of the system's put through it would show.
std::string InOtherWords(const std::string& english) {
    static const std::pair<const char*, const char*> words[] = {
        {"Cannot play %1: %2", "<%2|%1>"},
        {"%1 is empty", "<%1 empty>"},
        {"Cannot load the sound module: %2", "<module: %2>"},
        {"Unknown error code", "<unknown>"},
        {"unknown reason", "<no reason>"},
        {"its header declares a sample rate of %1 Hz, outside the %2 to %3 Hz of real sounds",
         "<%3 >= %1 Hz >= %2>"},
    };
    for (const auto& [source, translation] : words) {
        if (english == source) {
            return translation;
        }
    }
    return "<untranslated " + english + ">";
}

// The program's own words of an error text, its wording's and its own reasons', can be put into
// another language while the file and a reason given by the system stay exactly as they are,
// whatever they hold.
TEST(SoundError, OwnWordsAreKeptApartFromTheFileAndTheSystemsReason) {
    struct Case {
        const char* name;
        EMCIDeviceError error;
        std::string text;
        std::string wording;
        std::string inOtherWords;
    };
    const Case cases[] = {
        {"file and reason", EMCIDeviceError("Cannot play %1: %2", "a/right.wav", "Bad format"),
         "Cannot play a/right.wav: Bad format", "Cannot play %1: %2", "<Bad format|a/right.wav>"},
        {"marks inside the file name", EMCIDeviceError("%1 is empty", "100%2 %1.wav", ""),
         "100%2 %1.wav is empty", "%1 is empty", "<100%2 %1.wav empty>"},
        {"reason only", EMCIDeviceError("Cannot load the sound module: %2", "", "gone"),
         "Cannot load the sound module: gone", "Cannot load the sound module: %2",
         "<module: gone>"},
        {"the audio layer's text alone", EMCIDeviceError("Bad format %1"), "Bad format %1", "",
         "Bad format %1"},
        {"own reason alone", EMCIDeviceError(Reason::Own("Unknown error code")),
         "Unknown error code", "", "<unknown>"},
        {"own reason in own words",
         EMCIDeviceError("Cannot load the sound module: %2", "", Reason::Own("unknown reason")),
         "Cannot load the sound module: unknown reason", "Cannot load the sound module: %2",
         "<module: <no reason>>"},
        {"own reason with numbers",
         EMCIDeviceError("Cannot play %1: %2", "r%1.wav",
                         Reason::Own("its header declares a sample rate of %1 Hz, outside the "
                                     "%2 to %3 Hz of real sounds",
                                     {1, 4000, 384000})),
         "Cannot play r%1.wav: its header declares a sample rate of 1 Hz, outside the 4000 to "
         "384000 Hz of real sounds",
         "Cannot play %1: %2", "<<384000 >= 1 Hz >= 4000>|r%1.wav>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.error.what(), c.text) << c.name;
        EXPECT_EQ(c.error.Wording(), c.wording) << c.name;
        EXPECT_EQ(c.error.Message(InOtherWords), c.inOtherWords) << c.name;
    }
}

class ShippedCue : public Sound, public testing::WithParamInterface<SoundCue> {};

TEST_P(ShippedCue, LoadsAndPlaysWhole) {
    RealTime(); // the cheat's second play must find its sound still playing
    const fs::path folder = TOVIX_SOUNDS_DIR;
    const Samples sound = LoadMonoWave(folder / CueFileName(GetParam()));
    EXPECT_GE(Seconds(sound), 0.2);
    EXPECT_LE(Seconds(sound), 0.5);

    TMediaPlayer player({folder});
    PlayCue(player, GetParam());
    EXPECT_EQ(Occurrences(Captured(), sound), 1);
}

INSTANTIATE_TEST_SUITE_P(Sound, ShippedCue,
                         testing::Values(SoundCue::Right, SoundCue::Wrong, SoundCue::Cheat),
                         [](const auto& row) {
                             return fs::path(CueFileName(row.param)).stem().string();
                         });

} // namespace
