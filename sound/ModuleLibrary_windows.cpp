#include "ModuleLibrary.h"

#include <windows.h>

namespace {

// The last error's text from the system, in UTF-8, without the line end it comes with.
std::string SystemErrorText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owned(text, &LocalFree);
    std::wstring wide(text != nullptr ? text : L"", length);
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' ')) {
        wide.pop_back();
    }
    if (wide.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

} // namespace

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
    return SystemErrorText(GetLastError());
}
