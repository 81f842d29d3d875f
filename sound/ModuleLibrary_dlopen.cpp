#include "ModuleLibrary.h"

#include <dlfcn.h>

void ModuleLibraryCloser::operator()(void* library) const {
    dlclose(library);
}

ModuleLibrary LoadModuleLibrary(const std::filesystem::path& file) {
    // Local, so that SDL's names stay out of the program's; the module's SDL is still the one
    // copy of SDL in the process, as libraries are shared by name.
    return ModuleLibrary(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
}

void* ModuleLibraryEntry(void* library, const char* name) {
    return dlsym(library, name);
}

std::string ModuleLibraryError() {
    const char* text = dlerror();
    return text != nullptr ? text : "";
}
