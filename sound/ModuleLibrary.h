#pragma once

#include <filesystem>
#include <memory>
#include <string>

// The system's loader of libraries at run time, as the sound module needs it.

struct ModuleLibraryCloser {
    void operator()(void* library) const;
};
using ModuleLibrary = std::unique_ptr<void, ModuleLibraryCloser>;

// The library in `file`, loaded; empty when the system refuses it, and ModuleLibraryError() then
// says why.
ModuleLibrary LoadModuleLibrary(const std::filesystem::path& file);

// The address of the entry `name` in `library`; null when it has none, and ModuleLibraryError()
// then says why.
void* ModuleLibraryEntry(void* library, const char* name);

// The system's reason for the last failure of the two above; empty when it gives none.
std::string ModuleLibraryError();
