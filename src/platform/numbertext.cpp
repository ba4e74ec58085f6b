#include "platform/numbertext.h"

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

enum class RealRead { kNotANumber, kNumber, kBeyondDouble };

// Reads text written as a real: digits with one separator, a sign and an exponent (strtold would
// also take "inf", hex, ...). A value that a double cannot hold is told apart from text that is
// no number at all.
RealRead ReadReal(std::string_view text, long double& value) {
  // The text within its blanks, checked in place: reading a cell costs no copy unless it is a
  // number written with a comma.
  size_t b = 0;
  size_t e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
  const std::string_view s = text.substr(b, e - b);
  if (s.empty()) return RealRead::kNotANumber;
  size_t p = 0;
  if (s[p] == '+' || s[p] == '-') ++p;
  size_t digits = 0;
  size_t comma = std::string_view::npos;
  bool separator = false;
  for (; p < s.size(); ++p) {
    const char c = s[p];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if ((c == '.' || c == ',') && !separator) {
      separator = true;
      if (c == ',') comma = p;
    } else {
      break;
    }
  }
  if (digits == 0) return RealRead::kNotANumber;
  if (p < s.size()) {
    if (s[p] != 'e' && s[p] != 'E') return RealRead::kNotANumber;
    ++p;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
    if (p == s.size()) return RealRead::kNotANumber;
    for (; p < s.size(); ++p)
      if (s[p] < '0' || s[p] > '9') return RealRead::kNotANumber;
  }
  // from_chars ignores the process locale, which Qt sets from the environment; it reads '.'.
  std::string with_point;
  std::string_view number = s;
  if (comma != std::string_view::npos) {
    with_point = s;
    with_point[comma] = '.';
    number = with_point;
  }
  if (number.front() == '+') number.remove_prefix(1);
  long double read = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), read);
  if (ec == std::errc::result_out_of_range) return RealRead::kBeyondDouble;
  if (ec != std::errc() || ptr != number.data() + number.size()) return RealRead::kNotANumber;
  // Every real the program keeps is a double: beyond its range a value would become infinite.
  if (!(std::fabs(read) <= std::numeric_limits<double>::max())) return RealRead::kBeyondDouble;
  value = read;
  return RealRead::kNumber;
}

}  // namespace

bool TryParseReal(std::string_view text, long double& value) {
  return ReadReal(text, value) == RealRead::kNumber;
}

long double ParseReal(std::string_view text) {
  long double value = 0;
  if (!TryParseReal(text, value)) throw ConversionError(Quoted(text) + " is not a valid floating point value");
  return value;
}

bool IsNumberOutOfDataRange(std::string_view text) {
  long double value = 0;
  switch (ReadReal(text, value)) {
    case RealRead::kNotANumber: return false;
    case RealRead::kBeyondDouble: return true;
    case RealRead::kNumber: return !(std::fabs(value) <= kMaxDataReal);
  }
  return true;
}

long double ParseDataReal(std::string_view text) {
  if (IsNumberOutOfDataRange(text)) throw ConversionError(Quoted(text) + " is out of range");
  return ParseReal(text);
}

long long RoundHalfEven(long double value) {
  // The default floating-point rounding mode is to nearest, ties to even.
  return std::llrint(value);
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
