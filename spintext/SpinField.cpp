/*
 * Turns the text of an integer field into values and back, and filters what may be typed into it.
 * Text is parsed by ReadSpinText, and values written back go through Held, which clamps them to
 * Lowest and Highest. The typing filter looks at characters alone, so text it lets through may
 * still be no number.
 */
#include "SpinField.h"

#include "SpinText.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// Unicode's control characters: Backspace, Tab, Escape and what the Ctrl shortcuts type.
bool IsControlCharacter(char16_t c) {
    return c < u' ' || (c >= u'\u007F' && c <= u'\u009F');
}

bool IsEnter(char16_t c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

int32_t SpinField::Lowest() const {
    return HasBounds() ? minValue_ : std::numeric_limits<int32_t>::min();
}

int32_t SpinField::Highest() const {
    return HasBounds() ? maxValue_ : std::numeric_limits<int32_t>::max();
}

int32_t SpinField::Read(std::u16string_view text) const {
    return ReadSpinText(text).value_or(minValue_);
}

std::u16string SpinField::TextOf(int32_t value) const {
    const std::string digits = std::to_string(Held(value));
    return {digits.begin(), digits.end()};
}

int32_t SpinField::Stepped(std::u16string_view text, int steps) const {
    // Added in 64 bits, so a step up from 2147483647 is clamped instead of overflowing. Clamping
    // follows the step: with bounds 0 to 10, "50" stepped by -1 gives 49, then 10.
    return Held(int64_t{Read(text)} + int64_t{steps} * Increment);
}

std::optional<int32_t> SpinField::PulledIn(std::u16string_view text) const {
    const std::optional<int32_t> value = ReadSpinText(text);
    // With bounds 1 to 10, "15" gives 10 and "7" gives nothing.
    if (!HasBounds() || !value || (*value >= minValue_ && *value <= maxValue_)) {
        return std::nullopt;
    }
    return Held(*value);
}

int32_t SpinField::Held(int64_t value) const {
    return static_cast<int32_t>(std::clamp<int64_t>(value, Lowest(), Highest()));
}

bool MayTypeInSpinField(std::u16string_view typed, std::u16string_view decimalSeparator) {
    // The separator passes only as the whole input: where it is ",", typing "," is accepted but
    // "1,5" is refused.
    if (typed == decimalSeparator) {
        return true;
    }
    // Not std::ranges: Debian 12's emscripten (libc++ 14) has none of its algorithms.
    return std::all_of(typed.begin(), typed.end(), [](char16_t c) {
        return (IsControlCharacter(c) && !IsEnter(c)) || (c >= u'0' && c <= u'9') || c == u'+' ||
               c == u'-';
    });
}
