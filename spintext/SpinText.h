#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads a spin field's text as a signed 32-bit integer: optional leading spaces, an optional "+" or
// "-", then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X" ("-$10" is
// -16). Nothing may follow the digits. Returns nothing for any other text, the empty text, a lone
// sign or prefix, a decimal separator, and a number (hexadecimal ones too) outside the signed
// 32-bit range.
std::optional<int32_t> ReadSpinText(std::u16string_view text);
