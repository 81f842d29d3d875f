#pragma once

// Sets and clears this process's environment variables, which SDL reads when it opens a device.
// Plain C++, for the tests that run without Qt.

#include <string>

void SetEnvironment(const std::string& name, const std::string& value);
void UnsetEnvironment(const std::string& name);
