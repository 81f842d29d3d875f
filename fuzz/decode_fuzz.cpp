// Decodes arbitrary bytes as a cue's file, as the sound module does, on a mixer opened once for
// the whole run on SDL's dummy driver, which plays nothing and opens no sound card: the file
// either decodes within the decoding limits or raises EMCIDeviceError with a text. Without a
// device to open and close for every input, it tries some hundreds of inputs a second, where
// the cue target (sound_fuzz) manages a few.
#include "AudioDevice.h"
#include "LoadLimits.h"
#include "SoundDecoder.h"
#include "SoundInput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

// The decoding limits refuse what would be large; the sanitizer refuses the same far sooner, so
// that a declared size of gigabytes costs nothing. The slow unwinder lets a leak report reach
// through the audio libraries, so that tests/lsan.supp can name them.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1:max_allocation_size_mb=100:fast_unwind_on_malloc=0";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SilenceSdlLog();
    InstallLoadLimits();
    static const auto device = std::make_unique<AudioDevice>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > MaxSoundInput) {
        return -1;
    }
    const std::filesystem::path file = WriteSoundInput("right.wav", data, size);
    TakesItOrSaysWhy([&file] {
        const SoundFile sound = OpenDecodableSound(file);
        const Chunk chunk = DecodeSound(sound.get(), file);
        Require(chunk != nullptr);
        Require(chunk->alen <= static_cast<Uint32>(DecodingBytes));
    });
    return 0;
}
