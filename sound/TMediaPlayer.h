#pragma once

#include "SoundFolders.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class DeviceMaker;
class OpenSound;
class SoundModule;

// Plays one sound file through SDL_mixer. SDL's audio and the device live only from Open to
// Close, and a little after on a thread of their own while they close, so nothing of SDL is
// running between sounds; SDL itself is loaded, with the sound
// module, by LoadModule or else the first Open of the run. Not for use by two players at once.
class TMediaPlayer {
public:
    // Bare names are looked for in the working directory, then in the program's sounds folder.
    TMediaPlayer();
    // Bare names are looked for in these folders in turn; an empty path is the working directory.
    // The sound module is the program's own unless another is named.
    explicit TMediaPlayer(std::vector<std::filesystem::path> searchFolders,
                          std::filesystem::path soundModule = ProgramSoundModule());
    ~TMediaPlayer();
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    std::string FileName;
    // A play that finds the sound at its end starts it again from the beginning.
    bool AutoRewind = true;
    // The next Play returns only when the sound has ended; every Play clears it.
    bool Wait = false;
    // How a waiting Play passes the time, at most the time given, before it looks again whether
    // the sound has ended; and Open, while the last sound's device is still closing. It sleeps
    // unless told otherwise: a cue played on a thread of its own wakes when the cue is stopped. It
    // may Close the player, which ends a Play's wait, or raise, which ends either.
    std::function<void(std::chrono::milliseconds)> Pause = [](std::chrono::milliseconds time) {
        std::this_thread::sleep_for(time);
    };

    // Where Open opens its devices: the sound module's own unless a test names others, which
    // must outlive the player's use of them.
    const DeviceMaker* Devices = nullptr;

    // Loads the sound module now rather than at the first Open, so that the first cue starts as
    // quickly as the later ones. A module that fails to load is left for Open to report.
    void LoadModule() noexcept;
    bool ModuleLoaded() const { return soundModule_ != nullptr; }
    // The sound module, loaded if it is not yet; raises as Open does when it cannot be.
    const SoundModule& Module();

    // Opens the device on FileName, first closing a device still open. The file is read before
    // the device is touched. Raises EMCIDeviceError, with nothing left open, when it fails, the
    // sound module failing to load included.
    void Open();
    // Plays from the current position: a playback under way carries on, and one that has ended
    // is played again only with AutoRewind. Failures go unreported; closed, it does nothing. A
    // wait lasts until the sound has ended, or until the device has taken no sound for
    // StallTime.
    void Play();
    // Stops the sound and has the device and SDL's audio closed off this thread, so that a sound
    // server that keeps a closing device waiting holds nothing up; closed, it does nothing.
    // The next Open waits for the close, passing the time with Pause.
    void Close();
    // Returns once the device of the last sound is closed, and SDL's audio with it.
    void FinishClosing() const;

    // A sound is open. With SDL_mixer a close cannot fail, so Close always clears this.
    bool IsOpen() const { return sound_ != nullptr; }
    // A playback has started and not yet ended (a paused one included).
    bool IsPlaying() const;
    const std::vector<std::filesystem::path>& SearchFolders() const { return searchFolders_; }

    // How long a device that takes no more sound, as a hung sound server's, holds a waiting
    // Play. A server may hold a new device's first buffers back for up to its sink's idle
    // latency, two seconds with PulseAudio, before it takes any more.
    static constexpr std::chrono::seconds StallTime{3};

private:
    std::filesystem::path Locate() const;
    void WaitForEnd();

    std::vector<std::filesystem::path> searchFolders_;
    std::filesystem::path soundModuleFile_;
    const SoundModule* soundModule_ = nullptr; // loaded by LoadModule or the first Open
    std::unique_ptr<OpenSound> sound_;         // set while the device is open
};
