#include "ModuleLibrary.h"
#include "WindowsErrorText.h"

#include <windows.h>

void ModuleLibraryCloser::operator()(void* library) const {
    FreeLibrary(static_cast<HMODULE>(library));
}

ModuleLibrary LoadModuleLibrary(const std::filesystem::path& file) {
    // The libraries the module needs are looked for in its own folder, the program's and the
    // system's, and never in the working folder, where a user's sounds lie. That search takes a
    // path in the system's own separators, which the normal form has.
    return ModuleLibrary(
        LoadLibraryExW(file.lexically_normal().c_str(), nullptr,
                       LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS));
}

void* ModuleLibraryEntry(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

std::string ModuleLibraryError() {
    return WindowsErrorText(GetLastError());
}
