#include "NamedRow.h"
#include "SpinText.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string_view>

namespace {

struct SpinTextCase : NamedRow {
    std::u16string_view text;
    std::optional<int32_t> expected;
};

class ReadSpinTextTable : public testing::TestWithParam<SpinTextCase> {};

TEST_P(ReadSpinTextTable, Reads) {
    EXPECT_EQ(ReadSpinText(GetParam().text), GetParam().expected);
}

constexpr std::optional<int32_t> None = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    SpinText, ReadSpinTextTable,
    testing::Values(
        SpinTextCase{"plain", u"12", 12}, SpinTextCase{"leading_spaces", u" 12", 12},
        SpinTextCase{"many_leading_spaces", u"   12", 12}, SpinTextCase{"plus", u"+7", 7},
        SpinTextCase{"minus", u"-7", -7}, SpinTextCase{"minus_zero", u"-0", 0},
        SpinTextCase{"leading_zeros", u"007", 7}, SpinTextCase{"dollar_hex", u"$1F", 31},
        SpinTextCase{"zero_x_hex", u"0x1f", 31}, SpinTextCase{"zero_upper_x_hex", u"0X1F", 31},
        SpinTextCase{"x_hex", u"x10", 16}, SpinTextCase{"upper_x_hex", u"X10", 16},
        SpinTextCase{"minus_dollar_hex", u"-$10", -16},
        SpinTextCase{"plus_zero_x_hex", u"+0x10", 16}, SpinTextCase{"space_before_hex", u" $A", 10},
        SpinTextCase{"highest", u"2147483647", 2147483647},
        SpinTextCase{"lowest", u"-2147483648", INT32_MIN},
        SpinTextCase{"highest_hex", u"$7FFFFFFF", 2147483647},
        SpinTextCase{"lowest_hex", u"-$80000000", INT32_MIN},
        SpinTextCase{"many_leading_zeros_in_range", u"000000000000002147483647", 2147483647},
        SpinTextCase{"past_highest", u"2147483648", None},
        SpinTextCase{"past_lowest", u"-2147483649", None},
        SpinTextCase{"far_past_highest", u"99999999999999999999", None},
        SpinTextCase{"hex_past_highest", u"$80000000", None},
        SpinTextCase{"hex_all_ones", u"$FFFFFFFF", None}, SpinTextCase{"empty", u"", None},
        SpinTextCase{"only_spaces", u"   ", None}, SpinTextCase{"lone_minus", u"-", None},
        SpinTextCase{"lone_plus", u"+", None}, SpinTextCase{"lone_dollar", u"$", None},
        SpinTextCase{"lone_zero_x", u"0x", None}, SpinTextCase{"lone_x", u"x", None},
        SpinTextCase{"decimal_point", u"12.5", None}, SpinTextCase{"decimal_comma", u"12,5", None},
        SpinTextCase{"letters", u"abc", None}, SpinTextCase{"trailing_letter", u"12a", None},
        SpinTextCase{"trailing_space", u"12 ", None},
        SpinTextCase{"space_after_sign", u"- 5", None}, SpinTextCase{"two_signs", u"--5", None},
        SpinTextCase{"sign_after_dollar", u"$-5", None},
        SpinTextCase{"hex_digit_without_prefix", u"1F", None},
        SpinTextCase{"hex_letter_past_f", u"$1G", None}, SpinTextCase{"leading_tab", u"\t12", None},
        SpinTextCase{"fullwidth_digit", u"\uFF11", None},
        SpinTextCase{"arabic_indic_digit", u"\u0661", None}),
    RowName);

} // namespace
