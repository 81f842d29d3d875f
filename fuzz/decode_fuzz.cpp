// Prepares arbitrary bytes as a cue's file, as the sound module does, on a mixer opened once for
// the whole run on SDL's dummy driver, which plays nothing and opens no sound card: the file
// either is a sound of at most a minute, ready to stream, or raises EMCIDeviceError with a text.
// Without a device to open and close for every input, it tries many more inputs a second than the
// cue target (sound_fuzz).
#include "AudioDevice.h"
#include "SoundDecoder.h"
#include "SoundInput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

// A decoder may still try to take a tag of gigabytes that a file declares; the sanitizer refuses
// it at once, as one does when memory runs out. The slow unwinder lets a leak report reach
// through the audio libraries, so that tests/lsan.supp can name them.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1:max_allocation_size_mb=100:fast_unwind_on_malloc=0";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SilenceSdlLog();
    static const auto device = std::make_unique<AudioDevice>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > MaxSoundInput) {
        return -1;
    }
    const std::filesystem::path file = WriteSoundInput("right.wav", data, size);
    TakesItOrSaysWhy([&file] {
        const DecodableSound sound = OpenDecodableSound(file);
        const Music music = LoadSound(sound, file);
        Require(music != nullptr);
        Require(Mix_MusicDuration(music.get()) <= static_cast<double>(LongestCue.count()));
    });
    return 0;
}
