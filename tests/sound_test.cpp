#include "BrokenSoundFiles.h"
#include "EMCIDeviceError.h"
#include "Environment.h"
#include "GoodSoundFiles.h"
#include "NamedRow.h"
#include "PlayCue.h"
#include "ProcessStats.h"
#include "SoundCue.h"
#include "SoundFiles.h"
#include "SoundFolders.h"
#include "TMediaPlayer.h"
#include "TempFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Samples = std::vector<int16_t>; // mono, or left/right pairs in a capture
using Clock = std::chrono::steady_clock;

// The player's device format, in which the disk driver writes what it hears.
constexpr int Rate = 44100;
constexpr size_t OutputChannels = 2;

class WorkingDirectory {
public:
    explicit WorkingDirectory(const fs::path& folder) : saved_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~WorkingDirectory() { fs::current_path(saved_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    fs::path saved_;
};

// Mono noise from a fixed seed: no stretch of it repeats, so finding it in a capture is exact.
Samples TestSound(double seconds, unsigned seed) {
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> level(-12000, 12000);
    Samples sound(static_cast<size_t>(seconds * Rate));
    for (auto& sample : sound) {
        sample = static_cast<int16_t>(level(engine));
    }
    return sound;
}

double Seconds(const Samples& sound) {
    return static_cast<double>(sound.size()) / Rate;
}

void WriteWave(const fs::path& path, const Samples& sound) {
    WriteFile(path, WaveBytes(sound, Rate));
}

// Waits for the device of the last cue, which closes on a thread of its own: only then has the
// disk driver written all it played, and SDL's audio quit.
void WaitForTheDeviceToClose() {
    TMediaPlayer player;
    player.LoadModule();
    player.FinishClosing();
}

Samples ReadCapture(const fs::path& path) {
    WaitForTheDeviceToClose();
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    Samples samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto low = static_cast<uint8_t>(bytes[2 * i]);
        const auto high = static_cast<uint8_t>(bytes[2 * i + 1]);
        samples[i] = static_cast<int16_t>(static_cast<uint16_t>(low | high << 8));
    }
    return samples;
}

// The samples of a 16-bit mono wave at the device's rate, as SDL reads them.
Samples LoadMonoWave(const fs::path& path) {
    SDL_AudioSpec wave{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &wave, &buffer, &length) == nullptr) {
        ADD_FAILURE() << path << ": " << SDL_GetError();
        return {};
    }
    EXPECT_EQ(wave.format, AUDIO_S16LSB) << path;
    EXPECT_EQ(wave.channels, 1) << path;
    EXPECT_EQ(wave.freq, Rate) << path;
    Samples sound(length / 2);
    SDL_memcpy(sound.data(), buffer, sound.size() * 2);
    SDL_FreeWAV(buffer);
    return sound;
}

// How often the mono sound appears whole in a stereo capture, on both sides, within 1 LSB.
int Occurrences(const Samples& capture, const Samples& sound) {
    auto near = [](int heard, int played) { return std::abs(heard - played) <= 1; };
    const size_t frames = capture.size() / OutputChannels;
    int found = 0;
    for (size_t start = 0; !sound.empty() && start + sound.size() <= frames;) {
        bool match = true;
        for (size_t i = 0; i < sound.size() && match; ++i) {
            const size_t at = (start + i) * OutputChannels;
            match = near(capture[at], sound[i]) && near(capture[at + 1], sound[i]);
        }
        start += match ? sound.size() : 1;
        found += match ? 1 : 0;
    }
    return found;
}

bool AudioIsDown() {
    WaitForTheDeviceToClose();
    return SDL_WasInit(SDL_INIT_AUDIO) == 0 && Mix_QuerySpec(nullptr, nullptr, nullptr) == 0;
}

// Every test plays through SDL's disk driver into a file of its own, as fast as it can unless
// a test asks for real-time pacing.
class Sound : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(Sounds());
        NextCapture();
    }

    // The disk driver opens its file when the device opens, so each cue can have its own. A new
    // capture is made by the disk driver at full speed again, whatever the test chose before.
    fs::path NextCapture() {
        capture_ = temp_.Path() / ("capture" + std::to_string(++captures_) + ".raw");
        PlayIntoFile(capture_);
        return capture_;
    }
    const fs::path& Capture() const { return capture_; }
    Samples Captured() const { return ReadCapture(capture_); }

    // Plays one sound buffer per buffer length, as a sound card would.
    static void RealTime() { UnsetEnvironment("SDL_DISKAUDIODELAY"); }

    fs::path Sounds() const { return temp_.Path() / "sounds"; }
    fs::path Folder(const std::string& name) const {
        fs::create_directories(temp_.Path() / name);
        return temp_.Path() / name;
    }

    TempFolder temp_{"tovix-sound"};
    TMediaPlayer player_{{Sounds()}};

private:
    fs::path capture_;
    int captures_ = 0;
};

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

// What the player meets that is no broken file: no file at all.
const BrokenSoundFile NoFile[] = {
    {"missing_file", [](const fs::path&) {}, ": No such file", false},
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

// Played through the disk driver as fast as it goes, a minute of sound takes a second or two; the
// time between its loud ends shows the whole file was read, at its own rate.
TEST_P(GoodFile, PlaysWholeToItsEnd) {
    GetParam().make(Sounds() / "right.wav");
    PlayCue(player_, SoundCue::Right);
    EXPECT_TRUE(AudioIsDown());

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
    // From the start's edge to the end's, as the device's silence comes before the sound. SDL_mixer
    // 2.6 leaves unplayed what its resampler still holds when a wave ends, which is more the lower
    // the file's rate: within 70 ms.
    EXPECT_NEAR(static_cast<double>(last - first) / Rate, GoodSoundSeconds, 0.07);
}

INSTANTIATE_TEST_SUITE_P(SoundFile, GoodFile, testing::ValuesIn(GoodSoundFiles()), RowName);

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

// The file of the SDL library this test runs: a library, but not the sound module.
fs::path SdlLibrary() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&SDL_Init), &info) == 0 || info.dli_fname == nullptr) {
        throw std::runtime_error("cannot find SDL's library file");
    }
    return info.dli_fname;
}

struct ModuleCase : NamedRow {
    std::function<fs::path(const fs::path& folder)> module; // makes or names the module file
    const char* reason;
};

class ModuleFailure : public Sound, public testing::WithParamInterface<ModuleCase> {};

TEST_P(ModuleFailure, OpenRaisesLeavesNothingOpenAndTheProgramsModuleStillPlays) {
    const Samples sound = TestSound(0.05, 12);
    WriteWave(Sounds() / "right.wav", sound);
    const fs::path module = GetParam().module(temp_.Path());
    TMediaPlayer player({Sounds()}, module);
    player.LoadModule(); // as ticking Sound does: the failure waits for the cue
    EXPECT_FALSE(player.ModuleLoaded());
    try {
        PlayCue(player, SoundCue::Right);
        ADD_FAILURE() << "no error raised";
    } catch (const EMCIDeviceError& error) {
        const std::string text = error.what();
        EXPECT_EQ(text.rfind("Cannot load the sound module: " + module.string(), 0), 0u) << text;
        EXPECT_NE(text.find(GetParam().reason), std::string::npos) << text;
    }
    EXPECT_FALSE(player.IsOpen());
    EXPECT_FALSE(fs::exists(Capture()));
    EXPECT_TRUE(AudioIsDown());

    PlayCue(player_, SoundCue::Right);
    EXPECT_EQ(Occurrences(Captured(), sound), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sound, ModuleFailure,
    testing::Values(ModuleCase{"missing",
                               [](const fs::path& folder) { return folder / "sdl_audio.so"; },
                               "No such file or directory"},
                    ModuleCase{"not_a_library",
                               [](const fs::path& folder) {
                                   WriteFile(folder / "sdl_audio.so", std::string(100, 'x'));
                                   return folder / "sdl_audio.so";
                               },
                               "invalid ELF header"},
                    ModuleCase{"a_library_without_the_entry_point",
                               [](const fs::path&) { return SdlLibrary(); },
                               "undefined symbol: tovix_sound_module_v3"}),
    RowName);

// Sets a signal to its default action for as long as it lives.
class DefaultSignal {
public:
    explicit DefaultSignal(int signal) : signal_(signal) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigaction(signal_, &action, &saved_);
    }
    ~DefaultSignal() { sigaction(signal_, &saved_, nullptr); }
    DefaultSignal(const DefaultSignal&) = delete;
    DefaultSignal& operator=(const DefaultSignal&) = delete;

    bool StillDefault() const {
        struct sigaction now {};
        sigaction(signal_, nullptr, &now);
        return now.sa_handler == SIG_DFL;
    }

private:
    int signal_;
    struct sigaction saved_ {};
};

// SDL would otherwise catch these while the device is open, and the program would not stop.
TEST_F(Sound, InterruptAndTerminateStillStopTheProgramWhileASoundPlays) {
    const DefaultSignal interrupt(SIGINT);
    const DefaultSignal terminate(SIGTERM);
    WriteWave(Sounds() / "right.wav", TestSound(0.05, 11));
    player_.FileName = "right.wav";
    player_.Open();
    EXPECT_TRUE(interrupt.StillDefault());
    EXPECT_TRUE(terminate.StillDefault());
    player_.Close();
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

struct BrokenLinkCase : NamedRow {
    void (*make)(const fs::path& link);
    const char* reason;
};

class BrokenLink : public Sound, public testing::WithParamInterface<BrokenLinkCase> {};

// A parent's link under a cue's name is their file, even when it leads nowhere: its box names it,
// rather than the next folder's sound playing in its place.
TEST_P(BrokenLink, IsNamedInsteadOfTheNextFoldersFile) {
    const fs::path link = Folder("first") / "right.wav";
    GetParam().make(link);
    WriteWave(Folder("second") / "right.wav", TestSound(0.05, 19));
    TMediaPlayer player({Folder("first"), Folder("second")});
    try {
        PlayCue(player, SoundCue::Right);
        ADD_FAILURE() << "no error raised";
    } catch (const EMCIDeviceError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Couldn't open " + link.string() + ": " + GetParam().reason);
    }
    EXPECT_FALSE(fs::exists(Capture()));
}

INSTANTIATE_TEST_SUITE_P(
    Sound, BrokenLink,
    testing::Values(BrokenLinkCase{"dangling",
                                   [](const fs::path& link) {
                                       fs::create_symlink(link.parent_path() / "gone.wav", link);
                                   },
                                   "No such file or directory"},
                    BrokenLinkCase{"looping",
                                   [](const fs::path& link) { fs::create_symlink(link, link); },
                                   "Too many levels of symbolic links"}),
    RowName);

TEST_F(Sound, OpenFailsWhenNoFolderHoldsTheFile) {
    TMediaPlayer player({fs::path(), Folder("other")});
    const WorkingDirectory inside(Folder("empty"));
    try {
        PlayCue(player, SoundCue::Right);
        ADD_FAILURE() << "no error raised";
    } catch (const EMCIDeviceError& error) {
        EXPECT_EQ(std::string(error.what()), "Couldn't open right.wav: No such file or directory");
        EXPECT_EQ(error.Wording(), "Couldn't open %1: %2");
        EXPECT_EQ(error.Message([](const std::string&) { return "%1 | %2"; }),
                  "right.wav | No such file or directory");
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
