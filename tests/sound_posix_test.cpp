// The player's cases that rest on Linux's own ways: the loader's words for a module it cannot load,
// the process's signals, and the system's words for a broken symbolic link.
#include "EMCIDeviceError.h"
#include "Environment.h"
#include "NamedRow.h"
#include "PlayCue.h"
#include "SoundCue.h"
#include "SoundFixture.h"
#include "TMediaPlayer.h"

#include <SDL.h>
#include <csignal>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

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
                               "undefined symbol: tovix_sound_module_v4"}),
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

// Points PulseAudio's clients at a server that is not there, for as long as it lives.
class GoneServer {
public:
    explicit GoneServer(const fs::path& folder) {
        SetEnvironment("PULSE_SERVER", "unix:" + (folder / "no-server").string());
    }
    ~GoneServer() { UnsetEnvironment("PULSE_SERVER"); }
    GoneServer(const GoneServer&) = delete;
    GoneServer& operator=(const GoneServer&) = delete;
};

struct DeviceCase : NamedRow {
    const char* drivers; // SDL_AUDIODRIVER: the drivers SDL tries, in turn
    const char* wording;
    const char* named;  // what the wording's %1 names
    bool driversReason; // whether the text goes on with the failing driver's reason
};

class DeviceFailure : public Sound, public testing::WithParamInterface<DeviceCase> {};

// The sound server gone, SDL goes on to the next driver, here the disk driver, which fails too:
// the box names the server the desktop plays through, not the driver SDL fell back on. A first
// driver that fails to open is named with its own reason.
TEST_P(DeviceFailure, NamesTheFirstDriverSdlTried) {
    WriteWave(Sounds() / "right.wav", TestSound(0.05, 20));
    const GoneServer server(temp_.Path());
    SetEnvironment("SDL_AUDIODRIVER", GetParam().drivers);
    SetEnvironment("SDL_DISKAUDIOFILE", (temp_.Path() / "no-folder" / "heard.raw").string());
    try {
        PlayCue(player_, SoundCue::Right);
        ADD_FAILURE() << "no error raised";
    } catch (const EMCIDeviceError& error) {
        EXPECT_EQ(error.Wording(), GetParam().wording);
        EXPECT_EQ(error.Message([](const std::string& english) { return english; }), error.what());
        const std::string text = error.what();
        const std::string start = Reason::Fill(GetParam().wording, {GetParam().named, ""});
        if (GetParam().driversReason) {
            EXPECT_EQ(text.rfind(start, 0), 0u) << text;
            EXPECT_NE(text.find("no-folder"), std::string::npos) << text;
        } else {
            EXPECT_EQ(text, start);
        }
    }
    EXPECT_FALSE(player_.IsOpen());
    EXPECT_TRUE(AudioIsDown());

    NextCapture();
    const Samples sound = TestSound(0.05, 21);
    WriteWave(Sounds() / "wrong.wav", sound);
    PlayCue(player_, SoundCue::Wrong);
    EXPECT_EQ(Occurrences(Captured(), sound), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sound, DeviceFailure,
    testing::Values(
        DeviceCase{"pulseaudio_gone", "pulseaudio,disk",
                   "The desktop's sound server (%1) cannot be reached", "PulseAudio", false},
        DeviceCase{"unknown_driver_then_pulseaudio_gone", "no-such-driver,PulseAudio,disk",
                   "The desktop's sound server (%1) cannot be reached", "PulseAudio", false},
        DeviceCase{"the_first_driver_failing", "disk,pulseaudio",
                   "The sound device (%1) cannot be opened: %2", "disk", true}),
    RowName);

} // namespace
