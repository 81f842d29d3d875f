#pragma once

#include "Steps.h"

#include <string>

// The steps as a JSON array of objects, one for each step, for a front end in JavaScript:
// {"type": the step's name, ...its fields}. A switch names each control by the page's element id,
// with "on", "off" or "keep". Texts stay UTF-8.
std::string StepsJson(const Steps& steps);
