#pragma once

#include <string>
#include <string_view>

// The text hook the window gives its quiz: the rules' English texts in the installed language.
std::string TranslatedQuizText(std::string_view english);
