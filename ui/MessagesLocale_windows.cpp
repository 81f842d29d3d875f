#include "Translations.h"

// The user's display languages, in the order of preference set in Windows' settings.
QLocale MessagesLocale() {
    return QLocale::system();
}
