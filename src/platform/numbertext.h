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
// what a double holds ("1e400") is no valid value either: no text ever reads as infinite.
long double ParseReal(std::string_view text);
bool TryParseReal(std::string_view text, long double& value);

// The largest magnitude of a number in outside data (downloaded tables, grid-text and class data
// files). Their reals are marks, minutes, shares and ratings, tens at most; 1e15 leaves any
// legitimate value far inside, and keeps every sum, mean, product and square the reports form
// of such values far inside a double, every rounding to a 64-bit integer defined and every
// value written whole in RealText's 15 digits.
inline constexpr long double kMaxDataReal = 1e15L;
// Whether `text` is written as a number (as ParseReal reads one) whose value is beyond
// ±kMaxDataReal or beyond a double. Text that is no number is not.
bool IsNumberOutOfDataRange(std::string_view text);
// ParseReal for a field of outside data: a number beyond ±kMaxDataReal is a ConversionError too.
long double ParseDataReal(std::string_view text);

// Nearest integer, ties to even.
long long RoundHalfEven(long double value);
// Rounds to `digits` decimals (2: hundredths, 1: tenths), ties to even.
double RoundToDigits(long double value, int digits);

// Removes characters with codes 0 to 32 from both ends.
std::string TrimBlanks(std::string_view text);

}  // namespace platform
