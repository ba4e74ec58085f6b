#include "platform/numbertext.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {
namespace {

char g_decimal_separator = '.';

// The text of a conversion error ends up in a C string (what()), which a NUL would cut: a NUL in
// the quoted text is written as the NUL symbol U+2400.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\0') quoted += "\u2400";
    else quoted += c;
  }
  return quoted + "'";
}

}  // namespace

char DecimalSeparator() { return g_decimal_separator; }
void SetDecimalSeparator(char separator) { g_decimal_separator = separator; }

void SetDecimalSeparatorFromLocale() {
  const std::lconv* conv = std::localeconv();
  if (conv != nullptr && conv->decimal_point != nullptr && conv->decimal_point[0] != '\0')
    g_decimal_separator = conv->decimal_point[0];
}

std::string IntegerText(long long value) { return std::to_string(value); }

std::string RealText(long double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  // 15 significant digits: d.dddddddddddddde±x
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14Le", value);
  std::string s(buf);
  const bool negative = s[0] == '-';
  if (negative) s.erase(0, 1);
  const auto e = s.find('e');
  int exponent = std::atoi(s.c_str() + e + 1);
  std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  if (exponent >= 15 || value * (negative ? -1 : 1) < 0.00001L) {
    out = digits.substr(0, 1);
    if (digits.size() > 1) out += g_decimal_separator + digits.substr(1);
    out += "E" + std::to_string(exponent);
  } else if (exponent < 0) {
    out = "0";
    out += g_decimal_separator;
    out += std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    const auto whole = static_cast<size_t>(exponent + 1);
    if (digits.size() <= whole) {
      out = digits + std::string(whole - digits.size(), '0');
    } else {
      out = digits.substr(0, whole) + g_decimal_separator + digits.substr(whole);
    }
  }
  return negative ? "-" + out : out;
}

int ParseInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32) ++i;
  std::string_view rest = text.substr(i);
  size_t end = rest.size();
  while (end > 0 && static_cast<unsigned char>(rest[end - 1]) <= 32) --end;
  rest = rest.substr(0, end);
  size_t p = 0;
  if (p < rest.size() && (rest[p] == '+' || rest[p] == '-')) ++p;
  if (p == rest.size()) throw ConversionError(Quoted(text) + " is not a valid integer value");
  for (size_t k = p; k < rest.size(); ++k)
    if (rest[k] < '0' || rest[k] > '9') throw ConversionError(Quoted(text) + " is not a valid integer value");
  errno = 0;
  const std::string s(rest);
  const long long v = std::strtoll(s.c_str(), nullptr, 10);
  if (errno == ERANGE || v > 2147483647LL || v < -2147483648LL)
    throw ConversionError(Quoted(text) + " is not a valid integer value");
  return static_cast<int>(v);
}

namespace {

// The shape of text written as a real: digits with one separator, a sign and an exponent
// (strtold would also take "inf", hex, ...), checked in place without a copy.
struct RealShape {
  bool number = false;                  // the text is written as a number
  std::string_view text;                // within its blanks
  size_t comma = std::string_view::npos;
  bool separator = false;
  bool exponent = false;
  size_t whole_digits = 0;              // digits before the separator, leading zeros left out
  size_t fraction_zeros = 0;            // zeros after the separator before its first other digit
  bool nonzero = false;                 // a digit other than 0
  long long exponent_value = 0;         // saturated far beyond any double
  size_t integer_value = 0;             // the value of an integer of at most 9 digits
};

RealShape ShapeOf(std::string_view text) {
  RealShape r;
  size_t b = 0;
  size_t e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
  const std::string_view s = text.substr(b, e - b);
  r.text = s;
  if (s.empty()) return r;
  size_t p = 0;
  if (s[p] == '+' || s[p] == '-') ++p;
  size_t digits = 0;
  for (; p < s.size(); ++p) {
    const char c = s[p];
    if (c >= '0' && c <= '9') {
      ++digits;
      if (!r.separator) {
        if (r.whole_digits > 0 || c != '0') {
          ++r.whole_digits;
          if (r.whole_digits <= 9) r.integer_value = r.integer_value * 10 + static_cast<size_t>(c - '0');
        }
      } else if (!r.nonzero && c == '0') {
        ++r.fraction_zeros;
      }
      if (c != '0') r.nonzero = true;
    } else if ((c == '.' || c == ',') && !r.separator) {
      r.separator = true;
      if (c == ',') r.comma = p;
    } else {
      break;
    }
  }
  if (digits == 0) return r;
  if (p < s.size()) {
    if (s[p] != 'e' && s[p] != 'E') return r;
    r.exponent = true;
    ++p;
    bool negative_exponent = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) negative_exponent = s[p++] == '-';
    if (p == s.size()) return r;
    for (; p < s.size(); ++p) {
      if (s[p] < '0' || s[p] > '9') return r;
      if (r.exponent_value < 1000000) r.exponent_value = r.exponent_value * 10 + (s[p] - '0');
    }
    if (negative_exponent) r.exponent_value = -r.exponent_value;
  }
  r.number = true;
  return r;
}

enum class RealRead { kNotANumber, kNumber, kBeyondDouble };

// Reads text of the shape of a real. A value that a double cannot hold is told apart from text
// that is no number at all; a value too small for a double reads as 0.
RealRead ReadReal(const RealShape& shape, long double& value) {
  if (!shape.number) return RealRead::kNotANumber;
  // from_chars ignores the process locale, which Qt sets from the environment; it reads '.'.
  std::string with_point;
  std::string_view number = shape.text;
  if (shape.comma != std::string_view::npos) {
    with_point = number;
    with_point[shape.comma] = '.';
    number = with_point;
  }
  if (number.front() == '+') number.remove_prefix(1);
  long double read = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), read);
  if (ec == std::errc::result_out_of_range) {
    // Out of a long double's range on one side or the other: the power of ten of the first
    // digit tells which. Beyond it on the small side a number underflows, as strtold says, to 0.
    const long long first_digit_power =
        (shape.whole_digits > 0 ? static_cast<long long>(shape.whole_digits) - 1
                                : -static_cast<long long>(shape.fraction_zeros) - 1) +
        shape.exponent_value;
    if (first_digit_power >= 0) return RealRead::kBeyondDouble;
    value = 0;
    return RealRead::kNumber;
  }
  if (ec != std::errc() || ptr != number.data() + number.size()) return RealRead::kNotANumber;
  // Every real the program keeps is a double: beyond its range a value would become infinite,
  // below it zero.
  if (!(std::fabs(read) <= std::numeric_limits<double>::max())) return RealRead::kBeyondDouble;
  value = static_cast<double>(read) == 0 ? 0 : read;
  return RealRead::kNumber;
}

std::string OutOfRange(std::string_view text) { return Quoted(text) + " is out of range"; }

// Whether the number of `shape` keeps within `bound` and a double; its value only converted when
// its digits alone do not tell.
bool WithinBound(const RealShape& shape, long double bound, size_t digits_within) {
  if (!shape.exponent && shape.whole_digits <= digits_within) return true;
  long double value = 0;
  if (ReadReal(shape, value) != RealRead::kNumber) return false;
  return std::fabs(value) <= bound;
}

// 15 whole digits are below 1e15, 4 below 10,000.
constexpr size_t kRealBoundDigits = 15;
constexpr size_t kIntegerBoundDigits = 4;

// Throws when the number of `shape` is none that `kind` keeps.
void CheckShape(const RealShape& shape, DataNumber kind, std::string_view text) {
  switch (kind) {
    case DataNumber::kInteger:
      if (shape.separator || shape.exponent) throw ConversionError(Quoted(text) + " is not a valid integer value");
      if (shape.whole_digits > 9 || shape.integer_value > static_cast<size_t>(kMaxDataInteger))
        throw ConversionError(OutOfRange(text));
      return;
    case DataNumber::kReal:
      if (!WithinBound(shape, kMaxDataReal, kRealBoundDigits)) throw ConversionError(OutOfRange(text));
      return;
    case DataNumber::kRoundedReal:
      if (!WithinBound(shape, kMaxDataInteger, kIntegerBoundDigits)) throw ConversionError(OutOfRange(text));
      return;
  }
}

}  // namespace

bool TryParseReal(std::string_view text, long double& value) {
  return ReadReal(ShapeOf(text), value) == RealRead::kNumber;
}

long double ParseReal(std::string_view text) {
  long double value = 0;
  if (!TryParseReal(text, value)) throw ConversionError(Quoted(text) + " is not a valid floating point value");
  return value;
}

void CheckDataNumber(std::string_view text, DataNumber kind) {
  // The usual cell: up to four digits, below 10,000 and so within every bound.
  if (text.size() <= kIntegerBoundDigits &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return;
  const RealShape shape = ShapeOf(text);
  if (shape.number) {
    CheckShape(shape, kind, text);
    return;
  }
  // A blank cell is left to its reader, as it always was; any other text is no number.
  if (shape.text.empty()) return;
  throw ConversionError(Quoted(text) + (kind == DataNumber::kInteger ? " is not a valid integer value"
                                                                      : " is not a valid floating point value"));
}

int ParseDataInteger(std::string_view text) {
  const int value = ParseInteger(text);
  CheckDataNumber(text, DataNumber::kInteger);
  return value;
}

long double ParseDataReal(std::string_view text, DataNumber kind) {
  const RealShape shape = ShapeOf(text);
  long double value = 0;
  const RealRead read = ReadReal(shape, value);
  if (read == RealRead::kNotANumber) throw ConversionError(Quoted(text) + " is not a valid floating point value");
  if (read == RealRead::kBeyondDouble) throw ConversionError(OutOfRange(text));
  CheckShape(shape, kind, text);
  return value;
}

long long RoundHalfEven(long double value) {
  // The default floating-point rounding mode is to nearest, ties to even.
  return std::llrint(value);
}

int RoundToInt(long double value) {
  const long double rounded = std::nearbyint(value);
  if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
    throw ConversionError(OutOfRange(RealText(value)));
  return static_cast<int>(rounded);
}

double RoundToDigits(long double value, int digits) {
  long double factor = 1;
  for (int i = 0; i < digits; ++i) factor *= 10;
  return static_cast<double>(std::nearbyint(value * factor) / factor);
}

std::string TrimBlanks(std::string_view text) {
  size_t b = 0;
  size_t e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
  return std::string(text.substr(b, e - b));
}

}  // namespace platform
