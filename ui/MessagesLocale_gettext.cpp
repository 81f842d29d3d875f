#include "Translations.h"

#include <QByteArray>
#include <QtGlobal>

QLocale MessagesLocale() {
    // The locale gettext reads for messages: the first of these that is set and not empty.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty()) {
            return name == "C" || name == "POSIX" ? QLocale::c() : QLocale::system();
        }
    }
    return QLocale::c();
}
