#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class OpenSound;
class SoundModule;

// The three sounds of the game, each a wave file opened by bare name.
enum class SoundCue { Right, Wrong, Cheat };

// "right.wav", "wrong.wav" or "cheat.wav".
const char* CueFileName(SoundCue cue);

// A sound file that could not be opened. The text names the file and gives the system's or the
// audio layer's reason, or "Unknown error code" when the layer gives none. The program's own words
// in it are kept apart from the file and the reason, so that a window can show them in its
// language. Inline, as the sound module raises it too.
class EMCIDeviceError : public std::runtime_error {
public:
    // A text that is the audio layer's alone.
    explicit EMCIDeviceError(const std::string& reason)
        : std::runtime_error(reason), reason_(reason) {}
    // The program's own `wording`, in which "%1" stands for the file and "%2" for the reason.
    EMCIDeviceError(std::string wording, std::string file, std::string reason)
        : std::runtime_error(Fill(wording, file, reason)), wording_(std::move(wording)),
          file_(std::move(file)), reason_(std::move(reason)) {}

    // The program's own words, such as "Couldn't open %1: %2"; empty for the audio layer's text.
    const std::string& Wording() const { return wording_; }
    // The text with `wording`, the program's own words in some language, filled in with this
    // error's file and reason.
    std::string Message(std::string_view wording) const { return Fill(wording, file_, reason_); }

private:
    static std::string Fill(std::string_view wording, std::string_view file,
                            std::string_view reason) {
        std::string text;
        for (size_t i = 0; i < wording.size(); ++i) {
            const std::string_view mark = wording.substr(i, 2);
            if (mark == "%1" || mark == "%2") {
                text += mark == "%1" ? file : reason;
                ++i;
            } else {
                text += wording[i];
            }
        }
        return text;
    }

    std::string wording_;
    std::string file_;
    std::string reason_;
};

// The sound module beside the running program, in the library folder of its install tree.
// Empty when the program's location cannot be read.
std::filesystem::path ProgramSoundModule();

// Plays one wave file through SDL_mixer. SDL's audio and the device live only from Open to
// Close, so nothing of SDL is running between sounds; SDL itself is loaded, with the sound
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
    // The longest a waiting Play blocks, whatever the sound's length: a broken file may declare a
    // sound of hours, and the window answers nothing while a cue plays. The sound stops there.
    std::chrono::milliseconds LongestWait = std::chrono::minutes(1);

    // Loads the sound module now rather than at the first Open, so that the first cue starts as
    // quickly as the later ones. A module that fails to load is left for Open to report.
    void LoadModule() noexcept;
    bool ModuleLoaded() const { return soundModule_ != nullptr; }

    // Opens the device on FileName, first closing a device still open. The file is read before
    // the device is touched. Raises EMCIDeviceError, with nothing left open, when it fails, the
    // sound module failing to load included.
    void Open();
    // Plays from the current position: a playback under way carries on, and one that has ended
    // is played again only with AutoRewind. Failures go unreported; closed, it does nothing. A
    // wait that reaches LongestWait closes the device.
    void Play();
    // Stops the sound and releases the device and SDL's audio; closed, it does nothing. A sound
    // that has played to its end is first given the device's buffer time to be heard whole.
    void Close();

    // The device is open. With SDL_mixer a close cannot fail, so Close always clears this.
    bool IsOpen() const { return sound_ != nullptr; }
    // A playback has started and not yet ended (a paused one included).
    bool IsPlaying() const;
    const std::vector<std::filesystem::path>& SearchFolders() const { return searchFolders_; }

    // The longest a waiting Play outlasts the sound, so that a stuck device cannot hang it.
    static constexpr int WaitMarginMs = 500;

private:
    std::filesystem::path locate() const;
    void waitForEnd();

    std::vector<std::filesystem::path> searchFolders_;
    std::filesystem::path soundModuleFile_;
    const SoundModule* soundModule_ = nullptr; // loaded by LoadModule or the first Open
    std::unique_ptr<OpenSound> sound_;         // set while the device is open
};

// The folder beside the running program that holds its own cues: <bin>/../share/tovix/sounds.
// Empty when the program's location cannot be read.
std::filesystem::path ProgramSoundsFolder();

// Where a player looks for bare names by default: the working directory, then the program's own
// sounds folder.
std::vector<std::filesystem::path> DefaultSoundFolders();

// Plays the cue's file to its end through `player`, opening the device for it and closing it on
// every path. Raises EMCIDeviceError when the file cannot be opened; a failed play or close goes
// unreported. The cheat's two plays are heard once, or twice if the first ended before the second.
void PlayCue(TMediaPlayer& player, SoundCue cue);
