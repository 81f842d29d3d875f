/*
 * Checks the rules of the spin fields on plain values, without a window: reading text as a number,
 * stepping and holding it to bounds, writing it back, and judging typed characters. Tables of
 * named rows feed one test body each. The reading rules come first because the field rows build on
 * them: text that reads as nothing in the first table counts as 0 in the field table.
 */
#include "NamedRow.h"
#include "SpinField.h"
#include "SpinText.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string_view>

namespace {

// An empty expected value means the text is no number, which is kept apart from a text that reads
// as 0.
struct SpinTextCase : NamedRow {
    std::u16string_view text;
    std::optional<int32_t> expected;
};

class ReadSpinTextTable : public testing::TestWithParam<SpinTextCase> {};

TEST_P(ReadSpinTextTable, Reads) {
    EXPECT_EQ(ReadSpinText(GetParam().text), GetParam().expected);
}

constexpr std::optional<int32_t> None = std::nullopt;

// Text is read as spaces, a sign, a prefix ($, x or 0x) and digits, in that order, with nothing
// after them. The range is judged on the signed value: -$80000000 is the lowest int32_t, while
// $80000000 without the sign is one too many, and $FFFFFFFF is not taken for -1. Leading zeros do
// not count towards the size, so 24 digits can still be in range.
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

// The two fields of the window: the limit, held to 0..200, and the answer, which has no bounds.
const SpinField Limit(0, 200);
// Two equal bounds mean none: Lowest() and Highest() then give the ends of int32_t, not 0.
const SpinField Answer(0, 0);

// What one text leads to in a field. An empty pulled means that the text is left as it stands.
struct FieldCase : NamedRow {
    const SpinField* field;
    std::u16string_view text;
    int32_t read;                  // the value read
    int32_t up;                    // after one step up
    int32_t down;                  // after one step down
    std::optional<int32_t> pulled; // written back when the focus leaves
};

class SpinFieldTable : public testing::TestWithParam<FieldCase> {};

// The calls do not build on one another: each starts from the row's text, so up and down are both
// one step from the same place.
TEST_P(SpinFieldTable, ReadsStepsAndHoldsToItsBounds) {
    const FieldCase& row = GetParam();
    EXPECT_EQ(row.field->Read(row.text), row.read);
    EXPECT_EQ(row.field->Stepped(row.text, 1), row.up);
    EXPECT_EQ(row.field->Stepped(row.text, -1), row.down);
    EXPECT_EQ(row.field->PulledIn(row.text), row.pulled);
}

// Reading does not hold to the bounds, but stepping does: "500" reads as 500, yet a step down
// gives 499, held to 200. Text that is no number reads as 0 and steps from there, but is never
// pulled in. At the ends of 32 bits a step stays put instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    SpinField, SpinFieldTable,
    testing::Values(FieldCase{"limit_within", &Limit, u"20", 20, 21, 19, None},
                    FieldCase{"limit_at_top", &Limit, u"200", 200, 200, 199, None},
                    FieldCase{"limit_at_bottom", &Limit, u"0", 0, 1, 0, None},
                    FieldCase{"limit_typed_over", &Limit, u"500", 500, 200, 200, 200},
                    FieldCase{"limit_typed_negative", &Limit, u"-7", -7, 0, 0, 0},
                    FieldCase{"limit_not_a_number_stays", &Limit, u"abc", 0, 1, 0, None},
                    FieldCase{"limit_empty", &Limit, u"", 0, 1, 0, None},
                    FieldCase{"answer_down_from_zero", &Answer, u"0", 0, 1, -1, None},
                    FieldCase{"answer_negative", &Answer, u"-40", -40, -39, -41, None},
                    FieldCase{"answer_not_a_number", &Answer, u"12.5", 0, 1, -1, None},
                    FieldCase{"answer_at_the_top_of_32_bits", &Answer, u"2147483647", INT32_MAX,
                              INT32_MAX, INT32_MAX - 1, None},
                    FieldCase{"answer_at_the_bottom_of_32_bits", &Answer, u"-2147483648", INT32_MIN,
                              INT32_MIN + 1, INT32_MIN, None}),
    RowName);

// Writing holds to the bounds first, so 201 becomes "200" and -1 becomes "0".
TEST(SpinField, WritesDecimalTextHeldToItsBounds) {
    EXPECT_EQ(Limit.TextOf(20), u"20");
    EXPECT_EQ(Limit.TextOf(201), u"200");
    EXPECT_EQ(Limit.TextOf(-1), u"0");
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is
    // applied only after the number is read.
    EXPECT_EQ(Answer.TextOf(-2147483647 - 1), u"-2147483648");
    EXPECT_EQ(Answer.TextOf(40000), u"40000");
    EXPECT_EQ(Limit.Lowest(), 0);
    EXPECT_EQ(Limit.Highest(), 200);
    EXPECT_EQ(Answer.Lowest(), INT32_MIN);
    EXPECT_EQ(Answer.Highest(), INT32_MAX);
}

// The separator is handed in with each row, so the outcome does not hang on the machine's locale.
struct TypedCase : NamedRow {
    std::u16string_view typed;
    std::u16string_view decimalSeparator;
    bool taken;
};

class MayTypeTable : public testing::TestWithParam<TypedCase> {};

TEST_P(MayTypeTable, TakesDigitsSignsSeparatorAndControls) {
    EXPECT_EQ(MayTypeInSpinField(GetParam().typed, GetParam().decimalSeparator), GetParam().taken);
}

// One character that is not allowed refuses the whole text, as "1a" shows. Control characters
// pass, so that Backspace and Ctrl+V keep working, except for carriage return and line feed, which
// Enter types. Empty text passes too.
INSTANTIATE_TEST_SUITE_P(
    SpinField, MayTypeTable,
    testing::Values(
        TypedCase{"digit", u"7", u".", true}, TypedCase{"digits", u"123", u".", true},
        TypedCase{"plus", u"+", u".", true}, TypedCase{"minus", u"-", u".", true},
        TypedCase{"point_where_it_separates", u".", u".", true},
        TypedCase{"comma_where_it_separates", u",", u",", true},
        TypedCase{"comma_where_the_point_separates", u",", u".", false},
        TypedCase{"backspace", u"\b", u".", true}, TypedCase{"ctrl_v", u"\u0016", u".", true},
        TypedCase{"nothing_typed", u"", u".", true}, TypedCase{"enter", u"\r", u".", false},
        TypedCase{"line_feed", u"\n", u".", false}, TypedCase{"space", u" ", u".", false},
        TypedCase{"letter", u"a", u".", false}, TypedCase{"digit_and_letter", u"1a", u".", false},
        TypedCase{"arabic_indic_digit", u"\u0661", u".", false},
        TypedCase{"fullwidth_digit", u"\uFF11", u".", false}),
    RowName);

} // namespace
