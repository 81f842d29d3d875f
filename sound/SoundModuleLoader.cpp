#include "SoundModuleLoader.h"

#include "EMCIDeviceError.h"
#include "ModuleLibrary.h"
#include "SoundModule.h"

#include <utility>

namespace {

[[noreturn]] void Fail(Reason reason) {
    //: %2 is the system's reason.
    throw EMCIDeviceError(SOUND_TEXT("Sound", "Cannot load the sound module: %2"), "",
                          std::move(reason));
}

Reason LoaderError() {
    std::string text = ModuleLibraryError();
    //: The reason after "Cannot load the sound module: " when the system gives none.
    return !text.empty() ? Reason::Given(std::move(text))
                         : Reason::Own(SOUND_TEXT("Sound", "unknown reason"));
}

} // namespace

const SoundModule& LoadSoundModule(const std::filesystem::path& file) {
    if (file.empty()) {
        //: The reason after "Cannot load the sound module: ": the module lies beside the program,
        //: whose folder the system would not tell.
        Fail(Reason::Own(SOUND_TEXT("Sound", "the program's own location is unknown")));
    }
    ModuleLibrary library = LoadModuleLibrary(file);
    if (!library) {
        Fail(LoaderError());
    }
    using Entry = const SoundModule* (*)();
    const auto entry = reinterpret_cast<Entry>(ModuleLibraryEntry(library.get(), SoundModuleEntry));
    if (entry == nullptr) {
        Fail(LoaderError());
    }
    // Never unloaded: SDL's sound servers leave threads and handlers behind that do not survive
    // their libraries going, and a player may still close its sound while the program exits.
    library.release();
    return *entry();
}
