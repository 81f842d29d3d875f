#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The value rules of a one-line integer field with up and down arrows. Equal bounds mean no
// bounds; a field with bounds holds every value it writes to them.
class SpinField {
public:
    SpinField(int32_t minValue, int32_t maxValue) : minValue_(minValue), maxValue_(maxValue) {}

    int32_t MinValue() const { return minValue_; }
    int32_t MaxValue() const { return maxValue_; }
    bool HasBounds() const { return minValue_ != maxValue_; }
    // The range of values the field takes: its bounds, or every 32-bit integer when they are
    // equal.
    int32_t Lowest() const;
    int32_t Highest() const;

    // `text` read as a number (ReadSpinText); MinValue when it is not one.
    int32_t Read(std::u16string_view text) const;
    // The decimal text the field shows for `value`, held to the bounds when they differ.
    std::u16string TextOf(int32_t value) const;
    // The value an arrow or an Up or Down key writes: the value read, `steps` on, held to the
    // bounds when they differ, and to the 32-bit range when they do not.
    int32_t Stepped(std::u16string_view text, int steps) const;
    // The value to write back when the focus leaves the field: the nearer bound for a number
    // outside them; nothing for a number within them, a text that is no number, or no bounds.
    std::optional<int32_t> PulledIn(std::u16string_view text) const;

    // The Increment of one step.
    static constexpr int32_t Increment = 1;

private:
    int32_t Held(int64_t value) const;

    int32_t minValue_;
    int32_t maxValue_;
};

// Whether `typed`, what a key or an input method would type into the field, may reach it: the
// digits 0 to 9, "+", "-" and control characters other than Enter, or the locale's
// `decimalSeparator` alone. Everything else, Space and Enter included, is refused with a beep.
bool MayTypeInSpinField(std::u16string_view typed, std::u16string_view decimalSeparator);
