#pragma once

#include <string>
#include <system_error>

// Windows' own words for its error `code` (GetLastError's), in UTF-8, without the line end they
// come with: in the thread's user interface language where Windows has its messages in it (which
// SystemMessages sets to the program's), else in the user's. Empty for a code it has no words for.
std::string WindowsErrorText(unsigned long code);

// Windows' error `code` as an error_code whose message is WindowsErrorText(code).
std::error_code WindowsError(unsigned long code);
