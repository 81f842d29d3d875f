/*
 * Looks through the locale variables in their order of precedence: LC_ALL, LC_CTYPE, then LANG.
 */
#include "Utf8Characters.h"

#include <QByteArray>
#include <QtGlobal>

void TakeUtf8CharactersForTheCLocale() {
    if (!qgetenv("LC_ALL").isEmpty()) {
        return;
    }
    QByteArray characters = qgetenv("LC_CTYPE");
    if (characters.isEmpty()) {
        characters = qgetenv("LANG");
    }
    if (characters.isEmpty() || characters == "C" || characters == "POSIX") {
        // LC_CTYPE outranks LANG, so LANG=C can stay for the other categories.
        qputenv("LC_CTYPE", "C.UTF-8");
    }
}
