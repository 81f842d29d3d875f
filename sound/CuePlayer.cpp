#include "CuePlayer.h"

#include "PlayCue.h"
#include "SoundModule.h"
#include "SoundModuleLoader.h"
#include "TMediaPlayer.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Raised through the player's wait when its cue is stopped, so that the cue ends at once.
struct Stopped {};

EMCIDeviceError NotAnswering() {
    //: A cue's sound device has not opened, or the last one has not closed, for seconds: the
    //: desktop's sound server has stopped answering.
    return EMCIDeviceError(Reason::Own(SOUND_TEXT("Sound", "The sound device does not answer")));
}

} // namespace

// What a cue's player is made with, copied for its threads.
struct CuePlayer::Settings {
    std::vector<std::filesystem::path> searchFolders;
    std::filesystem::path soundModule;
    const DeviceMaker* devices;
};

// One cue, from Play until it is over; its threads hold it.
struct CuePlayer::Cue {
    SoundCue cue;
    CueOver over; // emptied once told, or when the cue is stopped or given up
    bool opened = false;
    bool stopped = false;
    bool givenUp = false; // its device did not open in time: it is not to play when it does
    bool ended = false;   // its thread has told how it went
};

// What every player shares with the threads of its cues, which may outlive it: one for the whole
// program, as SDL's audio serves one device at a time.
struct CuePlayer::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool busy = false;        // the device thread holds a device: opening, playing or closing it
    bool threadMade = false;  // the device thread has been made
    std::shared_ptr<Cue> job; // handed to the device thread
    std::unique_ptr<Settings> jobSettings;
    std::atomic<bool> open{false};
    std::atomic<bool> playing{false};

    // Tells the cue's listener, once, unless it was stopped or given up. Called with the mutex
    // held, so that a player being destroyed cannot be told.
    static void Tell(Cue& cue, std::optional<EMCIDeviceError> error) {
        if (CueOver over = std::exchange(cue.over, nullptr)) {
            over(std::move(error));
        }
    }
};

CuePlayer::CuePlayer() : CuePlayer(DefaultSoundFolders()) {}

std::shared_ptr<CuePlayer::Shared> CuePlayer::TheDevice() {
    static const auto device = std::make_shared<Shared>();
    return device;
}

CuePlayer::CuePlayer(std::vector<std::filesystem::path> searchFolders,
                     std::filesystem::path soundModule)
    : searchFolders_(std::move(searchFolders)), soundModuleFile_(std::move(soundModule)),
      shared_(TheDevice()) {}

CuePlayer::~CuePlayer() {
    Stop();
}

void CuePlayer::LoadModule() noexcept {
    try {
        Module();
    } catch (const EMCIDeviceError&) {
        // The cue tries again and reports the failure with the cue that needs the module.
    }
}

const SoundModule& CuePlayer::Module() {
    if (module_ == nullptr) {
        module_ = &LoadSoundModule(soundModuleFile_);
    }
    return *module_;
}

bool CuePlayer::IsOpen() const {
    return shared_->open;
}

bool CuePlayer::IsPlaying() const {
    return shared_->playing;
}

void CuePlayer::FinishClosing() const {
    std::unique_lock lock(shared_->mutex);
    shared_->changed.wait(lock, [this] { return !shared_->busy; });
}

void CuePlayer::Play(SoundCue cue, CueOver over) {
    auto started = std::make_shared<Cue>(Cue{cue, std::move(over)});
    const std::scoped_lock lock(shared_->mutex);
    current_ = started;
    try {
        // SDL keeps data of its own for each thread that calls it, which a thread of its own for
        // each cue would leave behind: one thread opens, plays and closes every device.
        if (!shared_->threadMade) {
            std::thread(DeviceThread, shared_).detach();
            shared_->threadMade = true;
        }
        std::thread(Watch, shared_, started, Settings{searchFolders_, soundModuleFile_, devices_})
            .detach();
    } catch (const std::system_error& error) {
        Shared::Tell(*started, EMCIDeviceError(error.what()));
    }
}

void CuePlayer::Stop() {
    {
        const std::scoped_lock lock(shared_->mutex);
        if (current_) {
            current_->stopped = true;
            current_->over = nullptr;
        }
    }
    shared_->changed.notify_all();
}

void CuePlayer::Watch(std::shared_ptr<Shared> shared, std::shared_ptr<Cue> cue, Settings settings) {
    std::unique_lock lock(shared->mutex);
    if (!shared->changed.wait_for(lock, AnswerTime,
                                  [&] { return !shared->busy || cue->stopped; })) {
        Shared::Tell(*cue, NotAnswering());
        return;
    }
    if (cue->stopped) {
        return;
    }
    shared->busy = true;
    shared->job = cue;
    shared->jobSettings = std::make_unique<Settings>(std::move(settings));
    shared->changed.notify_all();
    if (!shared->changed.wait_for(lock, AnswerTime,
                                  [&] { return cue->opened || cue->ended || cue->stopped; })) {
        cue->givenUp = true;
        Shared::Tell(*cue, NotAnswering());
    }
    // Once open, the cue's own thread tells how it went: its wait lasts no longer than its sound.
}

void CuePlayer::DeviceThread(std::shared_ptr<Shared> shared) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->changed.wait(lock, [&] { return shared->job != nullptr; });
        const std::shared_ptr<Cue> cue = std::exchange(shared->job, nullptr);
        const std::unique_ptr<Settings> settings = std::move(shared->jobSettings);
        lock.unlock();
        PlayOnThisThread(shared, cue, *settings);
        lock.lock();
    }
}

void CuePlayer::PlayOnThisThread(const std::shared_ptr<Shared>& shared,
                                 const std::shared_ptr<Cue>& cue, const Settings& settings) {
    {
        std::optional<EMCIDeviceError> error;
        TMediaPlayer player(settings.searchFolders, settings.soundModule);
        player.Devices = settings.devices;
        player.Pause = [&](std::chrono::milliseconds time) {
            std::unique_lock lock(shared->mutex);
            if (shared->changed.wait_for(lock, time, [&] { return cue->stopped; })) {
                throw Stopped{};
            }
        };
        try {
            OpenCue(player, cue->cue);
            {
                const std::scoped_lock lock(shared->mutex);
                if (cue->stopped || cue->givenUp) {
                    throw Stopped{};
                }
                cue->opened = true;
                shared->open = true;
            }
            shared->changed.notify_all();
            shared->playing = true;
            PlayOpenCue(player, cue->cue);
        } catch (const EMCIDeviceError& failure) {
            error = failure;
        } catch (const std::exception& failure) {
            // Shown as the window shows any error it meets.
            error = EMCIDeviceError(failure.what());
        } catch (const Stopped&) {
            // Closed as the player goes.
        }
        shared->playing = false;
        shared->open = false;
        {
            const std::scoped_lock lock(shared->mutex);
            cue->ended = true;
            Shared::Tell(*cue, std::move(error));
        }
        shared->changed.notify_all();
        // The player goes here, and waits for its device to close.
    }
    {
        const std::scoped_lock lock(shared->mutex);
        shared->busy = false;
    }
    shared->changed.notify_all();
}
