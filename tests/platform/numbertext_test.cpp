#include "platform/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

struct SeparatorGuard {
  char saved = DecimalSeparator();
  ~SeparatorGuard() { SetDecimalSeparator(saved); }
};

}  // namespace

TEST(RealText, GeneralFormat) {
  SeparatorGuard guard;
  SetDecimalSeparator('.');
  const struct { long double value; const char* text; } cases[] = {
      {4, "4"},           {3.7, "3.7"},         {-2.5, "-2.5"},        {0, "0"},
      {0.1, "0.1"},       {12.4, "12.4"},       {1.0 / 3, "0.333333333333333"},
      {123456789012345, "123456789012345"},     {1e15, "1E15"},        {1.5e20, "1.5E20"},
      {0.00001, "0.00001"}, {0.000001, "1E-6"}, {-0.0000025, "-2.5E-6"}, {34.8, "34.8"},
  };
  for (const auto& c : cases) EXPECT_EQ(RealText(c.value), c.text) << static_cast<double>(c.value);
}

TEST(RealText, UsesCurrentSeparatorAndReadsBack) {
  SeparatorGuard guard;
  SetDecimalSeparator(',');
  EXPECT_EQ(RealText(3.75), "3,75");
  EXPECT_EQ(ParseReal("3,75"), ParseReal("3.75"));
  EXPECT_DOUBLE_EQ(static_cast<double>(ParseReal(RealText(0.333))), 0.333);
}

TEST(IntegerText, Decimal) {
  EXPECT_EQ(IntegerText(0), "0");
  EXPECT_EQ(IntegerText(-17), "-17");
  EXPECT_EQ(IntegerText(2147483647), "2147483647");
}

TEST(Rounding, HalfEvenOnTies) {
  const struct { long double value; long long rounded; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {3.5, 4}, {2.4999, 2}, {2.5001, 3}, {-0.6, -1}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << static_cast<double>(c.value);
}

TEST(Rounding, ToDigitsOnTies) {
  const struct { long double value; int digits; double rounded; } cases[] = {
      {0.125, 2, 0.12}, {0.375, 2, 0.38}, {0.25, 1, 0.2}, {0.75, 1, 0.8},
      {12.4, 2, 12.4},  {3.456, 2, 3.46}, {-0.125, 2, -0.12}, {2.5, 0, 2}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundToDigits(c.value, c.digits), c.rounded) << static_cast<double>(c.value);
}

TEST(Parse, AcceptsNumbers) {
  EXPECT_EQ(ParseInteger("42"), 42);
  EXPECT_EQ(ParseInteger(" -7 "), -7);
  EXPECT_EQ(ParseInteger("+3"), 3);
  EXPECT_DOUBLE_EQ(static_cast<double>(ParseReal("2.7")), 2.7);
  EXPECT_DOUBLE_EQ(static_cast<double>(ParseReal(" 2,7 ")), 2.7);
  EXPECT_DOUBLE_EQ(static_cast<double>(ParseReal("1E3")), 1000);
  EXPECT_DOUBLE_EQ(static_cast<double>(ParseReal("-0.5")), -0.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(ParseReal("5")), 5);
}

TEST(Parse, RaisesForTextThatIsNoNumber) {
  for (const char* bad : {"", " ", "abc", "1.2.3", "12a", "--1", "1e", "inf", "nan", "0x10", "2,7,1"})
    EXPECT_THROW(ParseReal(bad), ConversionError) << bad;
  for (const char* bad : {"", "2.5", "1e3", "x", "99999999999", "1 2"})
    EXPECT_THROW(ParseInteger(bad), ConversionError) << bad;
}

TEST(TrimBlanks, ControlCharactersAndBlanks) {
  EXPECT_EQ(TrimBlanks("  a b\t\r\n"), "a b");
  EXPECT_EQ(TrimBlanks(std::string("\0x\x1f", 3)), "x");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks(" Алгебра   "), "Алгебра");
}
