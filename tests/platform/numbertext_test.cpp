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

// No text reads as infinite: a real is one a double holds. Outside data keep within ±1e15, each
// bound probed on both sides.
TEST(Parse, RealsAreFiniteAndDataKeepTheirRange) {
  const struct {
    const char* text;
    bool real;     // ParseReal reads it
    bool in_data;  // ParseDataReal reads it
  } cases[] = {
      {"1.7976931348623157e308", true, false},   // just below the largest double
      {"1.7976931348623159e308", false, false},  // just above it
      {"-1e308", true, false},
      {"1e400", false, false},
      {"-1,5E+309", false, false},
      {"1e5000", false, false},                  // beyond a long double as well
      {"1000000000000000", true, true},
      {"-1e15", true, true},
      {"1000000000000000.0001", true, false},
      {"-1000000000000000.0001", true, false},
      {"999999999999999.9999", true, true},
      {"1e-300", true, true},
      {"0", true, true},
  };
  for (const auto& c : cases) {
    long double value = 0;
    EXPECT_EQ(TryParseReal(c.text, value), c.real) << c.text;
    if (c.real) {
      EXPECT_TRUE(std::isfinite(static_cast<double>(ParseReal(c.text)))) << c.text;
    } else {
      EXPECT_THROW(ParseReal(c.text), ConversionError) << c.text;
    }
    EXPECT_EQ(IsNumberOutOfDataRange(c.text), !c.in_data) << c.text;
    if (c.in_data) {
      EXPECT_EQ(ParseDataReal(c.text), ParseReal(c.text)) << c.text;
    } else {
      EXPECT_THROW(ParseDataReal(c.text), ConversionError) << c.text;
    }
  }
  // Text that is no number is not out of range: it is no number.
  for (const char* text : {"", "abc", "1e400x", "inf"}) EXPECT_FALSE(IsNumberOutOfDataRange(text)) << text;
}

// The text of a conversion error shows a NUL of the text it quotes, which would end what() there.
TEST(Parse, AnErrorQuotesANulAsTheNulSymbol) {
  try {
    ParseReal(std::string("1\0" "2", 3));
    FAIL();
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'1\u24002' is not a valid floating point value");
  }
}

TEST(TrimBlanks, ControlCharactersAndBlanks) {
  EXPECT_EQ(TrimBlanks("  a b\t\r\n"), "a b");
  EXPECT_EQ(TrimBlanks(std::string("\0x\x1f", 3)), "x");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks(" Алгебра   "), "Алгебра");
}
