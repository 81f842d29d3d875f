// Plays arbitrary bytes as the right answer's wave file: the cue either plays or raises
// EMCIDeviceError with a text, and afterwards nothing of the audio layer is left running.
#include "PlayCue.h"
#include "SoundCue.h"
#include "SoundFiles.h"
#include "SoundInput.h"
#include "TMediaPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sys/prctl.h>

// A decoder may try to take a tag of gigabytes that a file declares. Outside the sanitizer such an
// allocation costs nothing until it is written, but here it costs a minute. So an allocation
// above 32 MB fails, as one does when memory runs out, which the audio layer reports as an error
// like any other. The slow unwinder
// lets a leak report reach through the audio libraries, so that tests/lsan.supp can name them.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1:max_allocation_size_mb=32:fast_unwind_on_malloc=0";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Plays as fast as the mixer can into a file nobody reads, so a sound costs no real time.
    PlayIntoScratchFile();
    // The disk driver sleeps for no time between buffers; with the usual timer slack that still
    // costs some 50 microseconds a buffer, which makes a long sound slow to fuzz.
    prctl(PR_SET_TIMERSLACK, 1UL);
    SilenceSdlLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > MaxSoundInput) {
        return -1;
    }
    // The player looks in the input's folder, which holds only the input, under the right
    // answer's name.
    TMediaPlayer player({WriteSoundInput(CueFileName(SoundCue::Right), data, size).parent_path()});
    TakesItOrSaysWhy([&player] { PlayCue(player, SoundCue::Right); });
    Require(!player.IsOpen());
    player.FinishClosing();
    Require(SDL_WasInit(SDL_INIT_AUDIO) == 0);
    Require(Mix_QuerySpec(nullptr, nullptr, nullptr) == 0);
    return 0;
}
