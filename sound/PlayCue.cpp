#include "PlayCue.h"

#include "TMediaPlayer.h"

namespace {

// Closes the player when the cue is over, however it ends.
class ClosingAtEnd {
public:
    explicit ClosingAtEnd(TMediaPlayer& player) : player_(player) {}
    ~ClosingAtEnd() { player_.Close(); }
    ClosingAtEnd(const ClosingAtEnd&) = delete;
    ClosingAtEnd& operator=(const ClosingAtEnd&) = delete;

private:
    TMediaPlayer& player_;
};

} // namespace

void PlayCue(TMediaPlayer& player, SoundCue cue) {
    OpenCue(player, cue);
    PlayOpenCue(player, cue);
}

void OpenCue(TMediaPlayer& player, SoundCue cue) {
    player.FileName = CueFileName(cue);
    player.AutoRewind = true;
    player.Open();
}

void PlayOpenCue(TMediaPlayer& player, SoundCue cue) {
    const ClosingAtEnd closing(player);
    if (cue == SoundCue::Cheat) {
        // Still playing when the waiting play below comes, so that play carries it on to its
        // end: heard once. Only a sound already over by then is rewound and heard again.
        player.Wait = false;
        player.Play();
    }
    player.Wait = true;
    player.Play();
}
