#include "CuePlayer.h"

#include "PlayCue.h"
#include "SoundModule.h"
#include "SoundModuleLoader.h"
#include "TMediaPlayer.h"

#include <atomic>
#include <condition_variable>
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

// One cue, from Play until it is over; its threads hold it.
struct CuePlayer::Cue {
    SoundCue cue;
    CueOver over; // emptied once told, or when the cue is stopped or given up
    bool opened = false;
    bool stopped = false;
    bool givenUp = false; // its device did not open in time: it is not to play when it does
    bool ended = false;   // its thread has told how it went
};

// What the player shares with the threads of its cues, which may outlive it.
struct CuePlayer::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool busy = false; // a cue's thread holds the device: opening, playing or closing it
    std::shared_ptr<Cue> current;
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

// What a cue's player is made with, copied for its threads.
struct CuePlayer::Settings {
    std::vector<std::filesystem::path> searchFolders;
    std::filesystem::path soundModule;
    const DeviceMaker* devices;
};

CuePlayer::CuePlayer() : CuePlayer(DefaultSoundFolders()) {}

CuePlayer::CuePlayer(std::vector<std::filesystem::path> searchFolders,
                     std::filesystem::path soundModule)
    : searchFolders_(std::move(searchFolders)), soundModuleFile_(std::move(soundModule)),
      shared_(std::make_shared<Shared>()) {}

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
    {
        const std::scoped_lock lock(shared_->mutex);
        shared_->current = started;
    }
    try {
        std::thread(Watch, shared_, started, Settings{searchFolders_, soundModuleFile_, devices_})
            .detach();
    } catch (const std::system_error& error) {
        const std::scoped_lock lock(shared_->mutex);
        Shared::Tell(*started, EMCIDeviceError(error.what()));
    }
}

void CuePlayer::Stop() {
    {
        const std::scoped_lock lock(shared_->mutex);
        if (shared_->current) {
            shared_->current->stopped = true;
            shared_->current->over = nullptr;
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
    try {
        std::thread(PlayOnThisThread, shared, cue, std::move(settings)).detach();
    } catch (const std::system_error& error) {
        shared->busy = false;
        Shared::Tell(*cue, EMCIDeviceError(error.what()));
        return;
    }
    if (!shared->changed.wait_for(lock, AnswerTime,
                                  [&] { return cue->opened || cue->ended || cue->stopped; })) {
        cue->givenUp = true;
        Shared::Tell(*cue, NotAnswering());
    }
    // Once open, the cue's own thread tells how it went: its wait lasts no longer than its sound.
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
