// Rules every narrative generator shares: how a real argument meets a bound, and how the
// pieces of a paragraph and its numbers are joined.
//
// Bounds on reals are long double constants (80-bit extended on x86-64), written with the L
// suffix at the call site: bounds such as 3.8L lie a hair off the decimal value, so a
// double argument that equals 3.8 may fall on either side of 3.8L. Every comparison promotes the
// double argument exactly to long double and compares there, never in double.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/numbertext.h"

namespace narrative {

// x < bound
inline bool Below(double x, long double bound) { return static_cast<long double>(x) < bound; }
// x <= bound
inline bool AtMost(double x, long double bound) { return static_cast<long double>(x) <= bound; }
// x > bound
inline bool Above(double x, long double bound) { return static_cast<long double>(x) > bound; }
// x >= bound
inline bool AtLeast(double x, long double bound) { return static_cast<long double>(x) >= bound; }
// low <= x < high
inline bool FromBelow(double x, long double low, long double high) {
  return AtLeast(x, low) && Below(x, high);
}

// Numbers inside a paragraph: integers in decimal, reals in general format.
inline std::string Num(int n) { return platform::IntegerText(n); }
inline std::string Num(long long n) { return platform::IntegerText(n); }
inline std::string Num(double x) { return platform::RealText(x); }

// Pieces joined in order with nothing added between them; blanks inside a piece are kept.
inline std::string Join(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (auto p : pieces) size += p.size();
  std::string out;
  out.reserve(size);
  for (auto p : pieces) out += p;
  return out;
}

}  // namespace narrative
