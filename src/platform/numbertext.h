// Number <-> text conversions used everywhere in the program. Nobody formats numbers by hand.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Raised when text that should hold a number does not.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The decimal separator that RealText writes. It starts as the locale's and the online road
// switches it to '.' for the rest of the run once it copies a teachers' table.
char DecimalSeparator();
void SetDecimalSeparator(char separator);
// Takes the separator from the C locale's LC_NUMERIC (call after setlocale).
void SetDecimalSeparatorFromLocale();

std::string IntegerText(long long value);
// General format with up to 15 significant digits: "4", "3.7", "0.00001", "1E-6", "1.5E20".
std::string RealText(long double value);

// Leading and trailing blanks are allowed; anything else that is not a number raises
// ConversionError.
int ParseInteger(std::string_view text);
// Accepts both "." and "," as the decimal separator and an optional exponent. A number beyond
// what a double holds ("1e400") is no valid value either: no text ever reads as infinite. A
// number too small for a double ("1e-400", "1e-5000") reads as 0, as a double would hold it.
long double ParseReal(std::string_view text);
bool TryParseReal(std::string_view text, long double& value);

// The largest magnitude of a real in outside data (downloaded tables, grid-text and class data
// files) that the program keeps as a real. Such reals are marks, minutes, shares and ratings, tens
// at most; 1e15 leaves any legitimate value far inside, and keeps every sum, mean, product and
// square the reports form of such values far inside a double, every rounding to a 64-bit integer
// defined and every value written whole in RealText's 15 digits.
inline constexpr long double kMaxDataReal = 1e15L;
// The largest magnitude of a number in outside data that the program keeps as an integer or
// rounds to one (minutes, 20- and 100-point scores, shares, counts, ratings: hundreds at most; a
// week has 10,080 minutes). Within it every integer the program forms of such values (weighted
// sums over the subjects, percentages, products of two of them) stays within 32 bits.
inline constexpr int kMaxDataInteger = 10000;

// What a number of outside data becomes in the program.
enum class DataNumber {
  kInteger,      // an integer (ParseInteger): decimal integer text within ±kMaxDataInteger
  kReal,         // a real (ParseReal) within ±kMaxDataReal
  kRoundedReal,  // a real that is also rounded to an integer: within ±kMaxDataInteger
};

// Whether the cell `text` holds a number of `kind` that the program can keep, so that its
// reader (ParseInteger for kInteger, ParseReal for the others) reads it without an error; throws
// ConversionError when it does not: text that is no number ("nan", "inf", "abc", "0x10", "1e5x"),
// a number beyond the bound of its kind or beyond a double, a number that is no integer where an
// integer is read. Blanks around a number are allowed, and both "." and "," separate the decimals
// of a real. A blank cell passes: its reader reads it as it always has. Short decimal text, the
// usual cell, is judged by its digits alone, without a conversion.
void CheckDataNumber(std::string_view text, DataNumber kind);
// ParseInteger or ParseReal for a field of outside data of `kind`: a number beyond the bound of
// its kind is a ConversionError too.
int ParseDataInteger(std::string_view text);
long double ParseDataReal(std::string_view text, DataNumber kind = DataNumber::kReal);

// Nearest integer, ties to even, for a value of at most 64 bits (outside data keep their bounds).
long long RoundHalfEven(long double value);
// Nearest int, ties to even, where a value becomes a 32-bit integer: a value that an int cannot
// hold (or that is not finite) raises ConversionError rather than wrapping.
int RoundToInt(long double value);
// Rounds to `digits` decimals (2: hundredths, 1: tenths), ties to even.
double RoundToDigits(long double value, int digits);

// Removes characters with codes 0 to 32 from both ends.
std::string TrimBlanks(std::string_view text);

}  // namespace platform
