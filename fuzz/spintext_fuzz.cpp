// Feeds arbitrary text to the spin field reader and checks it against an independent reading:
// a number is read exactly when the text is one, and then to the same value.
#include "SpinText.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The text as the reader should see it, and as plain ASCII when it is ASCII at all.
struct Input {
    std::u16string text;
    std::optional<std::string> ascii;
};

Input Decode(const uint8_t* data, size_t size) {
    Input input;
    input.ascii.emplace();
    // Even bytes choose how the next unit is made, so that both ASCII and wide text come up.
    for (size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = data[i] % 4 == 0 ? static_cast<char16_t>(data[i + 1] | data[i] << 8)
                                           : static_cast<char16_t>(data[i + 1]);
        input.text.push_back(unit);
        if (unit < 0x80 && input.ascii) {
            input.ascii->push_back(static_cast<char>(unit));
        } else {
            input.ascii.reset();
        }
    }
    return input;
}

// Reads the text with std::from_chars after taking the spaces, sign and prefix apart by hand.
std::optional<int32_t> IndependentReading(std::string text) {
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
        return std::nullopt;
    }
    text.erase(0, start);
    std::string sign;
    if (text[0] == '+' || text[0] == '-') {
        sign = text[0] == '-' ? "-" : "";
        text.erase(0, 1);
    }
    int base = 10;
    for (const char* prefix : {"$", "0x", "0X", "x", "X"}) {
        if (text.starts_with(prefix)) {
            text.erase(0, std::char_traits<char>::length(prefix));
            base = 16;
            break;
        }
    }
    // from_chars takes no sign of its own but "-", and would accept a second sign after it.
    if (text.empty() || text[0] == '-' || text[0] == '+') {
        return std::nullopt;
    }
    const std::string number = sign + text;
    int32_t value = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, base);
    if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Input input = Decode(data, size);
    const std::optional<int32_t> read = ReadSpinText(input.text);
    if (input.ascii && read != IndependentReading(*input.ascii)) {
        std::abort();
    }
    return 0;
}
