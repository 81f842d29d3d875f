/*
 * Returns one fixed English text, kept for the whole run.
 */
#include "SystemReasons.h"

const std::string& MissingFileReason() {
    static const std::string reason = "No such file or directory";
    return reason;
}
