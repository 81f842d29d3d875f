/*
 * Asks Windows for the text once, then returns the kept copy.
 */
#include "SystemReasons.h"
#include "WindowsErrorText.h"

#include <windows.h>

const std::string& MissingFileReason() {
    static const std::string reason = WindowsErrorText(ERROR_FILE_NOT_FOUND);
    return reason;
}
