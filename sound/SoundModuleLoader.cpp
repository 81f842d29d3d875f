#include "SoundModuleLoader.h"

#include "EMCIDeviceError.h"
#include "SoundModule.h"

#include <dlfcn.h>
#include <memory>
#include <utility>

namespace {

struct LibraryCloser {
    void operator()(void* library) const { dlclose(library); }
};

[[noreturn]] void Fail(Reason reason) {
    //: %2 is the system's reason.
    throw EMCIDeviceError(SOUND_TEXT("Sound", "Cannot load the sound module: %2"), "",
                          std::move(reason));
}

Reason LoaderError() {
    const char* text = dlerror();
    //: The reason after "Cannot load the sound module: " when the system gives none.
    return text != nullptr ? Reason::Given(text)
                           : Reason::Own(SOUND_TEXT("Sound", "unknown reason"));
}

} // namespace

const SoundModule& LoadSoundModule(const std::filesystem::path& file) {
    if (file.empty()) {
        //: The reason after "Cannot load the sound module: ": the module lies beside the program,
        //: whose folder the system would not tell.
        Fail(Reason::Own(SOUND_TEXT("Sound", "the program's own location is unknown")));
    }
    // Local, so that SDL's names stay out of the program's; the module's SDL is still the one
    // copy of SDL in the process, as libraries are shared by name.
    std::unique_ptr<void, LibraryCloser> library(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!library) {
        Fail(LoaderError());
    }
    using Entry = const SoundModule* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(library.get(), SoundModuleEntry));
    if (entry == nullptr) {
        Fail(LoaderError());
    }
    // Never unloaded: SDL's sound servers leave threads and handlers behind that do not survive
    // their libraries going, and a player may still close its sound while the program exits.
    library.release();
    return *entry();
}
