#pragma once

#include "EMCIDeviceError.h"
#include "SoundCue.h"
#include "SoundFolders.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DeviceMaker;
class SoundModule;

// Plays the game's cues off the caller's thread, so that a sound server that takes its time, or
// stops answering, never holds the caller up. Each cue is played as PlayCue plays it, on a thread
// of its own: its device opened, the sound played to its end, the device closed. One cue at a
// time: a cue waits for the last one's device to close before it opens its own.
class CuePlayer {
public:
    // Told once a cue has played to its end, or of the error that kept it from playing. Told on a
    // thread of the player's, and never once the player's destructor has begun.
    using CueOver = std::function<void(std::optional<EMCIDeviceError> error)>;

    // Bare names are looked for in the working directory, then in the program's sounds folder.
    CuePlayer();
    // Bare names are looked for in these folders in turn; an empty path is the working directory.
    // The sound module is the program's own unless another is named.
    explicit CuePlayer(std::vector<std::filesystem::path> searchFolders,
                       std::filesystem::path soundModule = ProgramSoundModule());
    // Stops the cue under way and returns at once: a device still opening or closing is left to
    // its thread, which the end of the program ends.
    ~CuePlayer();
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;

    // Loads the sound module now rather than at the first cue, so that the first cue starts as
    // quickly as the later ones. A module that fails to load is left for the cue to report.
    void LoadModule() noexcept;
    bool ModuleLoaded() const { return module_ != nullptr; }
    // The sound module, loaded if it is not yet; raises EMCIDeviceError when it cannot be.
    const SoundModule& Module();
    // Where the cues open their devices: the module's own unless a test names others, which must
    // outlive every cue.
    void SetDevices(const DeviceMaker* devices) { devices_ = devices; }

    // Plays `cue`, and tells `over` when it is over. A device that has not opened within
    // AnswerTime, the last cue's device included, fails the cue: the sound server has stopped
    // answering.
    void Play(SoundCue cue, CueOver over);
    // Stops the cue under way: its sound ends at once and it is not told of.
    void Stop();

    // A cue's device is open.
    bool IsOpen() const;
    // A cue's sound is playing.
    bool IsPlaying() const;
    // Returns once the last cue is over and its device closed.
    void FinishClosing() const;

    static constexpr std::chrono::seconds AnswerTime{3};

private:
    struct Cue;
    struct Shared;
    struct Settings;

    // What every player shares: SDL's audio serves one device at a time.
    static std::shared_ptr<Shared> TheDevice();

    // A cue's watch waits for the device to be free and then to open, within AnswerTime each,
    // while the device thread, one for the whole program, opens, plays and closes it.
    static void Watch(std::shared_ptr<Shared> shared, std::shared_ptr<Cue> cue, Settings settings);
    [[noreturn]] static void DeviceThread(std::shared_ptr<Shared> shared);
    static void PlayOnThisThread(const std::shared_ptr<Shared>& shared,
                                 const std::shared_ptr<Cue>& cue, const Settings& settings);

    std::vector<std::filesystem::path> searchFolders_;
    std::filesystem::path soundModuleFile_;
    const SoundModule* module_ = nullptr;
    const DeviceMaker* devices_ = nullptr;
    std::shared_ptr<Shared> shared_; // with every player and every cue's threads
    std::shared_ptr<Cue> current_;   // the latest cue; guarded by the shared mutex
};
