#include "QuietSoundSystem.h"

#include <alsa/asoundlib.h>

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void QuietSoundSystem() {
    // SDL loads the same ALSA library by name when it looks for a device, so it finds this set.
    snd_lib_error_set_handler(IgnoreAlsaError);
}
