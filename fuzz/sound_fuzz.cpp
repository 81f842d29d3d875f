// Plays arbitrary bytes as the right answer's wave file: the cue either plays or raises
// EMCIDeviceError with a text, and afterwards nothing of the audio layer is left running.
#include "EMCIDeviceError.h"
#include "PlayCue.h"
#include "SoundCue.h"
#include "SoundFiles.h"
#include "TMediaPlayer.h"
#include "TempFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/prctl.h>

namespace {

// Larger inputs add nothing a smaller one cannot reach, and a sound's length grows with its size.
constexpr size_t MaxInput = 64 * 1024;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The folder the player looks in, made once per run and removed at its end; the file in it is
// replaced for every input.
const std::filesystem::path& Folder() {
    static const TempFolder folder("tovix-fuzz");
    return folder.Path();
}

} // namespace

// A file may declare a sound of gigabytes. Outside the sanitizer such an allocation costs nothing
// until it is written, but here it costs a minute; and a long sound takes long to play. So an
// allocation above 32 MB fails, as one does when memory runs out, which the audio layer reports
// as an error like any other; that also bounds a sound to some three minutes. The slow unwinder
// lets a leak report reach through the audio libraries, so that tests/lsan.supp can name them.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1:max_allocation_size_mb=32:fast_unwind_on_malloc=0";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Plays as fast as the mixer can into nothing, so a sound costs no real time.
    PlayIntoFile("/dev/null");
    // The disk driver sleeps for no time between buffers; with the usual timer slack that still
    // costs some 50 microseconds a buffer, which makes a long sound slow to fuzz.
    prctl(PR_SET_TIMERSLACK, 1UL);
    // The disk driver's notice that it is in use, printed at every open, would bury the report.
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > MaxInput) {
        return -1;
    }
    const std::filesystem::path file = Folder() / CueFileName(SoundCue::Right);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        check(out.good());
    }
    TMediaPlayer player({Folder()});
    try {
        PlayCue(player, SoundCue::Right);
    } catch (const EMCIDeviceError& error) {
        check(error.what()[0] != '\0');
    }
    check(!player.IsOpen());
    check(SDL_WasInit(SDL_INIT_AUDIO) == 0);
    check(Mix_QuerySpec(nullptr, nullptr, nullptr) == 0);
    return 0;
}
