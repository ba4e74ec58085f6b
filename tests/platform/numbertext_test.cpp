#include "platform/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <utility>

using namespace platform;

namespace {

struct SeparatorGuard {
  char saved = DecimalSeparator();
  ~SeparatorGuard() { SetDecimalSeparator(saved); }
};

// Whether CheckDataNumber keeps `text` as a number of `kind`.
bool Kept(const std::string& text, DataNumber kind) {
  try {
    CheckDataNumber(text, kind);
    return true;
  } catch (const ConversionError&) {
    return false;
  }
}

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

// No text reads as infinite: a real is one a double holds. A number too small for a double reads
// as 0, as a double would hold it, whether or not a long double still would: "1e-400" and
// "1e-5000" alike.
TEST(Parse, RealsAreFiniteAndTheTooSmallReadAsZero) {
  const struct {
    const char* text;
    bool real;          // ParseReal reads it
    long double value;  // what it reads, when it does
  } cases[] = {
      {"1.7976931348623157e308", true, 1.7976931348623157e308L},  // just below the largest double
      {"1.7976931348623159e308", false, 0},                        // just above it
      {"-1e308", true, -1e308L},
      {"1e400", false, 0},
      {"-1,5E+309", false, 0},
      {"1e5000", false, 0},  // beyond a long double as well
      {"1e-300", true, 1e-300L},
      {"4e-320", true, 4e-320L},  // a double holds it, if with fewer digits
      {"1e-400", true, 0},        // a long double holds it, a double does not
      {"-1e-400", true, 0},
      {"1e-5000", true, 0},       // too small for a long double as well
      {"0,0001e-99999", true, 0},
      {"0e99999", true, 0},
  };
  for (const auto& c : cases) {
    long double value = -1;
    EXPECT_EQ(TryParseReal(c.text, value), c.real) << c.text;
    if (c.real) {
      EXPECT_EQ(value, c.value) << c.text;
      EXPECT_EQ(ParseReal(c.text), c.value) << c.text;
    } else {
      EXPECT_THROW(ParseReal(c.text), ConversionError) << c.text;
    }
  }
}

// The text of `value` with every digit a long double holds: a bound probed one step beyond.
std::string AllDigits(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.25Lg", value);
  return text;
}

// Each kind of number in outside data keeps its bound, each probed on both sides: reals ±1e15,
// integers and reals that become integers ±10,000; an integer is integer text.
TEST(DataNumbers, EachKindKeepsItsBound) {
  ASSERT_EQ(kMaxDataReal, 1e15L);
  ASSERT_EQ(kMaxDataInteger, 10000);
  const struct {
    std::string text;
    bool integer;  // kept as an integer
    bool real;     // kept as a real
    bool rounded;  // kept as a real that is rounded to an integer
  } cases[] = {
      {"0", true, true, true},
      {" +12 ", true, true, true},
      {"9999", true, true, true},
      {"-999", true, true, true},
      {"2.5", false, true, true},
      {"-1e4", false, true, true},
      {"9e99", false, false, false},
      {"10000", true, true, true},
      {"-10000", true, true, true},
      {"0010000", true, true, true},
      {"10001", false, true, false},
      {"-10001", false, true, false},
      {"9999.9999", false, true, true},
      {"12,5", false, true, true},
      {"1e4", false, true, true},
      {AllDigits(std::nextafter(10000.0L, 2e4L)), false, true, false},
      {AllDigits(std::nextafter(-10000.0L, -2e4L)), false, true, false},
      {"2147483647", false, true, false},
      {"2147483648", false, true, false},
      {"99999999999999999999", false, false, false},
      {"1000000000000000", false, true, false},
      {"-1e15", false, true, false},
      {"999999999999999.9999", false, true, false},
      {"1000000000000000.0001", false, false, false},
      {"-1000000000000000.0001", false, false, false},
      {"1e15", false, true, false},
      {"1e400", false, false, false},
      {"-2e99999", false, false, false},
      {"1e-400", false, true, true},
      {"1e-5000", false, true, true},
      {"3E456789", false, false, false},  // a pupil key is text: its column is no number column
      {"12345E67", false, false, false},
      {"1234567E8", false, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Kept(c.text, DataNumber::kInteger), c.integer) << c.text;
    EXPECT_EQ(Kept(c.text, DataNumber::kReal), c.real) << c.text;
    EXPECT_EQ(Kept(c.text, DataNumber::kRoundedReal), c.rounded) << c.text;
    if (c.integer) {
      EXPECT_EQ(ParseDataInteger(c.text), ParseInteger(c.text)) << c.text;
    } else {
      EXPECT_THROW(ParseDataInteger(c.text), ConversionError) << c.text;
    }
    for (const auto& [kind, is_kept] : {std::pair{DataNumber::kReal, c.real}, std::pair{DataNumber::kRoundedReal, c.rounded}}) {
      if (is_kept) {
        EXPECT_EQ(ParseDataReal(c.text, kind), ParseReal(c.text)) << c.text;
      } else {
        EXPECT_THROW(ParseDataReal(c.text, kind), ConversionError) << c.text;
      }
    }
  }
}

// A cell read as a number holds one its reader reads: text that is no number is refused by the
// check as its reader would refuse it, and whatever the check lets through its reader reads
// (ParseInteger for an integer, ParseReal for the reals), with the value the reader gives. A
// blank cell passes, left to its reader as before.
TEST(DataNumbers, TheCheckAndTheReadersAgree) {
  const struct {
    std::string text;
    bool integer;  // kept as an integer
    bool real;     // kept as a real (and as a real rounded to an integer)
  } cases[] = {
      {"nan", false, false},
      {"NaN", false, false},
      {"inf", false, false},
      {"-inf", false, false},
      {"infinity", false, false},
      {"INF", false, false},
      {"1e5x", false, false},
      {"abc", false, false},
      {"0x10", false, false},
      {"1.2.3", false, false},
      {"-", false, false},
      {"+", false, false},
      {".", false, false},
      {"e5", false, false},
      {"5 5", false, false},
      {"1,5,", false, false},
      {"пять", false, false},
      {std::string("1\0" "2", 3), false, false},
      {"\xC2\xA0" "5", false, false},  // a no-break space is no blank
      {" 5", true, true},
      {"5\t", true, true},
      {"+5", true, true},
      {"-0", true, true},
      {"0005", true, true},
      {"5,5", false, true},
      {"5.5", false, true},
      {"5.", false, true},
      {",5", false, true},
      {"-.5", false, true},
      {"1e3", false, true},
      {"1E+03", false, true},
      {"5.e1", false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Kept(c.text, DataNumber::kInteger), c.integer) << c.text;
    EXPECT_EQ(Kept(c.text, DataNumber::kReal), c.real) << c.text;
    EXPECT_EQ(Kept(c.text, DataNumber::kRoundedReal), c.real) << c.text;
    // The readers agree: what the check keeps they read, what it refuses they refuse.
    if (c.integer) {
      EXPECT_NO_THROW(ParseInteger(c.text)) << c.text;
    } else {
      EXPECT_THROW(ParseInteger(c.text), ConversionError) << c.text;
    }
    if (c.real) {
      EXPECT_NO_THROW(ParseReal(c.text)) << c.text;
    } else {
      EXPECT_THROW(ParseReal(c.text), ConversionError) << c.text;
    }
  }
  EXPECT_EQ(ParseReal("5,5"), 5.5L);
  EXPECT_EQ(ParseReal(" 5"), 5.0L);
  // A blank cell is left to its reader, which refuses it where it needs a number.
  for (const std::string text : {"", " ", " \t "})
    for (DataNumber kind : {DataNumber::kInteger, DataNumber::kReal, DataNumber::kRoundedReal}) {
      EXPECT_TRUE(Kept(text, kind)) << '"' << text << '"';
      EXPECT_THROW(ParseDataInteger(text), ConversionError);
      EXPECT_THROW(ParseDataReal(text), ConversionError);
    }
}

// Where a value becomes an int it is rounded half to even, or refused when an int cannot hold it.
TEST(Rounding, ToAnIntOrRefused) {
  const struct {
    long double value;
    std::optional<int> rounded;
  } cases[] = {
      {2.5L, 2},
      {3.5L, 4},
      {-2.5L, -2},
      {-0.4L, 0},
      {2147483647.0L, 2147483647},
      {2147483647.4L, 2147483647},
      {2147483647.5L, std::nullopt},  // 2147483648
      {-2147483648.5L, -2147483648},  // ties to the even -2147483648
      {-2147483649.0L, std::nullopt},
      {1e15L, std::nullopt},
      {-1e15L, std::nullopt},
      {std::numeric_limits<long double>::infinity(), std::nullopt},
      {std::numeric_limits<long double>::quiet_NaN(), std::nullopt},
  };
  for (const auto& c : cases) {
    if (c.rounded) {
      EXPECT_EQ(RoundToInt(c.value), *c.rounded) << static_cast<double>(c.value);
    } else {
      EXPECT_THROW(RoundToInt(c.value), ConversionError) << static_cast<double>(c.value);
    }
  }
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
