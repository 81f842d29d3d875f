#include "SystemMessages.h"

#include <QLocale>
#include <windows.h>

// The system's reasons come from FormatMessageW, which speaks the thread's user interface
// language where Windows has that language's messages, and falls back to the desktop's.
struct SystemMessages::Previous {
    LANGID language;
};

namespace {

// Windows' number for `language` ("de", "pt_BR"), English for none; 0 when Windows has no
// number for it.
LANGID LanguageId(const QString& language) {
    if (language.isEmpty()) {
        return MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    }
    const std::wstring name = QLocale(language).bcp47Name().toStdWString();
    return LANGIDFROMLCID(LocaleNameToLCID(name.c_str(), 0));
}

} // namespace

SystemMessages::SystemMessages(const QString& language)
    : previous_(std::make_unique<Previous>(Previous{GetThreadUILanguage()})) {
    const LANGID wanted = LanguageId(language);
    if (wanted != 0) {
        SetThreadUILanguage(wanted);
    }
}

SystemMessages::~SystemMessages() {
    SetThreadUILanguage(previous_->language);
}
