#include "Environment.h"

#include <cstdlib>
#include <windows.h>

// The C library keeps a copy of the environment of its own, which Qt reads, beside the system's,
// which SDL reads: each is told.

void SetEnvironment(const std::string& name, const std::string& value) {
    _putenv_s(name.c_str(), value.c_str());
    SetEnvironmentVariableA(name.c_str(), value.c_str());
}

void UnsetEnvironment(const std::string& name) {
    _putenv_s(name.c_str(), ""); // an empty value removes the variable
    SetEnvironmentVariableA(name.c_str(), nullptr);
}
