#include "SpinText.h"

namespace {

constexpr int64_t Lowest = INT32_MIN;
constexpr int64_t Highest = INT32_MAX;

std::optional<int> DigitValue(char16_t c, int base) {
    int value = base; // never a digit
    if (c >= u'0' && c <= u'9') {
        value = c - u'0';
    } else if (c >= u'a' && c <= u'f') {
        value = c - u'a' + 10;
    } else if (c >= u'A' && c <= u'F') {
        value = c - u'A' + 10;
    }
    if (value >= base) {
        return std::nullopt;
    }
    return value;
}

// Strips a hexadecimal prefix, if there is one, and says which base the digits are in.
int TakeBase(std::u16string_view& text) {
    for (const std::u16string_view prefix : {u"$", u"0x", u"0X", u"x", u"X"}) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            return 16;
        }
    }
    return 10;
}

} // namespace

std::optional<int32_t> ReadSpinText(std::u16string_view text) {
    while (text.starts_with(u' ')) {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (text.starts_with(u'+') || text.starts_with(u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    const int base = TakeBase(text);
    if (text.empty()) {
        return std::nullopt;
    }
    // The magnitude may reach one past the highest value, for the lowest negative number.
    const int64_t limit = negative ? -Lowest : Highest;
    int64_t magnitude = 0;
    for (const char16_t c : text) {
        const std::optional<int> digit = DigitValue(c, base);
        if (!digit) {
            return std::nullopt;
        }
        magnitude = magnitude * base + *digit;
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
