/*
 * Ends messages by comparing codes: "Stop!" stays, as 33 is below 46.
 */
#include "ErrorBoxText.h"

QString ErrorBoxText(const QString& message) {
    if (message.isEmpty() || message.back().unicode() <= u'.') {
        return message;
    }
    return message + u'.';
}
