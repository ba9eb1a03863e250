// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/int_conversion.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/convert_error.h"
#include "tests/support/text_case_name.h"

namespace {

// Tests the conversions between text and int. Two parameterised suites hand StrToInt one text per
// test: the first compares the value it returns, the second expects an EConvertError whose message
// quotes the text. A plain test covers IntToStr. TextCaseName makes the parameterised tests' names
// from their texts.
struct Accepted {
  const char* text;
  int value;
};

class StrToIntAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, ReadsTheValue) {
  EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// The sign applies to the whole hexadecimal number, so -$80000000 is minus 2147483648, which is
// INT_MIN, while the same digits without a sign are among the refused texts.
INSTANTIATE_TEST_SUITE_P(
    Forms, StrToIntAccepts,
    testing::Values(Accepted{"0", 0}, Accepted{"10", 10}, Accepted{"007", 7}, Accepted{"+7", 7},
                    Accepted{"-7", -7}, Accepted{"  -12", -12}, Accepted{"   5", 5},
                    Accepted{"$0A", 10}, Accepted{"$ff", 255}, Accepted{"x1F", 31},
                    Accepted{"X10", 16}, Accepted{"0x1f", 31}, Accepted{"-0X10", -16},
                    Accepted{"+$10", 16}, Accepted{"2147483647", INT_MAX},
                    Accepted{"-2147483648", INT_MIN}, Accepted{"$7FFFFFFF", INT_MAX},
                    Accepted{"-$80000000", INT_MIN}, Accepted{"00000000000000000042", 42}),
    [](const testing::TestParamInfo<Accepted>& info) { return TextCaseName(info.param.text); });

class StrToIntRefuses : public testing::TestWithParam<const char*> {};

TEST_P(StrToIntRefuses, RaisesWithTheUnchangedText) {
  const std::string text = GetParam();
  try {
    StrToInt(text);
    // FAIL returns from the test at once, so a text wrongly accepted can't pass unseen.
    FAIL() << "accepted '" << text << "'";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
  }
}

// An octal escape ends after three digits, so \0015 is character 1 and then the digit 5; a
// hexadecimal escape would have taken in the 5 as well.
INSTANTIATE_TEST_SUITE_P(
    Forms, StrToIntRefuses,
    testing::Values("", " ", " 5 ", "12 ", "abc", "1e3", "--1", "+-1", "- 1", "$", "0x", "x", "$G",
                    "0x1g", "12a", "1 2", "1.0", "2147483648", "-2147483649", "$80000000",
                    "-$80000001", "99999999999999999999", "$100000000", "0$1", "$-1",
                    // Blanks other than spaces (octal escapes),
                    // before or after a space.
                    "\t5", "\n5", "\r5", "\v5", "\f5", "\0015", "\0375", "\1775", " \t5", "\t 5",
                    // Not plain ASCII: a no-break space, full-width and
                    // Arabic-Indic digits, Cyrillic, a replacement character.
                    "\302\2405", "\xef\xbc\x95", "\xd9\xa5",
                    "\xd0\xb4\xd0\xb5\xd1\x81\xd1\x8f\xd1\x82\xd1\x8c", "\xef\xbf\xbd",
                    "5\xef\xbf\xbd"),
    [](const testing::TestParamInfo<const char*>& info) { return TextCaseName(info.param); });

TEST(IntToStr, WritesPlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(42), "42");
  EXPECT_EQ(IntToStr(-7), "-7");
  EXPECT_EQ(IntToStr(5999999), "5999999");
  EXPECT_EQ(IntToStr(INT_MAX), "2147483647");
  // INT_MIN has no positive counterpart in an int, so its digits can't come from simply negating
  // it.
  EXPECT_EQ(IntToStr(INT_MIN), "-2147483648");
}

}  // namespace
