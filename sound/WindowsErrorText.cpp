/*
 * Turns a Windows error code into UTF-8 text, and into an error_code that looks up the same text
 * only when its message is asked for. The text goes from a buffer Windows allocates, through
 * trimming, to a conversion that is measured first.
 */
#include "WindowsErrorText.h"

#include <memory>
#include <windows.h>

namespace {

class WindowsErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }
    std::string message(int code) const override {
        return WindowsErrorText(static_cast<unsigned long>(code));
    }
};

} // namespace

std::string WindowsErrorText(unsigned long code) {
    wchar_t* text = nullptr;
    // Language 0: the thread's user interface language first.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // The system allocated this buffer, so LocalFree must release it; on failure the pointer stays
    // null and the length 0, which ends in an empty text.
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

std::error_code WindowsError(unsigned long code) {
    // An error_code keeps only a pointer to its category, and categories compare by address, so
    // this one object must outlast them.
    static const WindowsErrorCategory category;
    return {static_cast<int>(code), category};
}
